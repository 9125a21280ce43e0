package com.morvale.tavrosk.test;

import com.morvale.tavrosk.DeviceModule;
import com.morvale.tavrosk.RVCryptor;
import com.morvale.tavrosk.TavroskRenderer;
import com.morvale.tavrosk.plugin.DynamicLoginAndPay;
import java.util.List;
import java.util.Map;

/** Loads the game's library into this VM and checks what crosses between the two sides. */
public class JniHostTest {
    private static int passed = 0;
    private static int failed = 0;

    private static void check(String what, boolean ok) {
        if (ok) {
            ++passed;
        } else {
            ++failed;
            System.out.println("FAILED: " + what);
        }
    }

    private static void checkEqual(String what, Object expected, Object actual) {
        check(what + ": expected <" + expected + "> but was <" + actual + ">", expected.equals(actual));
    }

    public static void main(String[] args) {
        System.loadLibrary(args[0]);

        // Without a GL context the renderer's entry points refuse, and the rest do nothing.
        check("the game starts without a context", !TavroskRenderer.nativeInit(960, 640));
        check("a frame is drawn without a game", !TavroskRenderer.nativeRender());
        TavroskRenderer.nativeOnPause();
        TavroskRenderer.nativeOnResume();
        TavroskRenderer.nativeTouchesBegin(0, 10, 10);
        TavroskRenderer.nativeTouchesMove(new int[] {0}, new float[] {12}, new float[] {12});
        TavroskRenderer.nativeTouchesEnd(0, 12, 12);
        TavroskRenderer.nativeTouchesCancel(new int[0], new float[0], new float[0]);
        check("the back key is used without a game", !TavroskRenderer.nativeKeyBack());

        // The missing isWiFiActive gives false and the missing getLocale the empty text.
        checkEqual("device report", "1.2.3|Test Phone 武|0.75|false|true|true|", Probe.deviceReport());
        checkEqual("device calls",
                   List.of("local 3600 兵营可以收获了 ✓", "reward 0 𠮷 reward", "openURL https://example.invalid/",
                           "isAppExist x"),
                   DeviceModule.calls);

        check("the cipher round trip", Probe.cipherRoundTrip());
        checkEqual("cipher calls", 2, RVCryptor.uses);

        Probe.pay("DynamicLoginAndPay", new String[] {"Product_Id", "gold_60", "名", "小判"});
        checkEqual("the Hashtable", Map.of("Product_Id", "gold_60", "名", "小判"), DynamicLoginAndPay.lastProduct);
        check("paying until the result is delivered", Probe.isPaying());
        checkEqual("pay result", "0|支付成功|Product_Id=gold_60|名=小判", Probe.takePayResult());
        check("paying after the result", !Probe.isPaying());

        Probe.pay("DynamicLingQianGame", new String[] {"Product_Id", "gold_60"});
        check("paying through a channel without payForProduct", !Probe.isPaying());
        check("its failure is reported", Probe.takePayResult().startsWith("1|"));

        System.out.println(passed + " passed, " + failed + " failed");
        System.exit(failed == 0 ? 0 : 1);
    }
}

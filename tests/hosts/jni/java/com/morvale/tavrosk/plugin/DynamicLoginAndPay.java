package com.morvale.tavrosk.plugin;

import java.util.Hashtable;

/** A channel that takes every payment, and reports it from a thread of its own as an SDK would. */
public class DynamicLoginAndPay {
    public static Hashtable<String, String> lastProduct;

    public void payForProduct(Hashtable<String, String> product) throws InterruptedException {
        lastProduct = product;
        Thread sdk = new Thread(() -> PluginWrapper.nativeOnPayResult(this, 0, "支付成功"));
        sdk.start();
        sdk.join();
    }
}

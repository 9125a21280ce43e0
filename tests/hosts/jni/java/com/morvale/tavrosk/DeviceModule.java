package com.morvale.tavrosk;

import java.util.ArrayList;
import java.util.List;

/** The device class as the test's phone has it; it lacks isWiFiActive and getLocale on purpose. */
public class DeviceModule {
    public static final List<String> calls = new ArrayList<>();

    public static String getAppVersion() { return "1.2.3"; }
    public static String getMachineName() { return "Test Phone 武"; }
    public static float getBatteryLevel() { return 0.75f; }
    public static int isAppExist(String name) { calls.add("isAppExist " + name); return 1; }
    public static boolean isFromPushReward() { return true; }
    public static void openURL(String url) { calls.add("openURL " + url); }
    public static void scheduleLocalNotification(long delay, String text) { calls.add("local " + delay + " " + text); }
    public static void schedulePushReward(long delay, String text) { calls.add("reward " + delay + " " + text); }
}

package com.morvale.tavrosk.plugin;

/** Where the channels' Java objects report their results to the game. */
public class PluginWrapper {
    public static native void nativeOnLoginResult(Object plugin, int code, String message, String userId, String token);
    public static native void nativeOnPayResult(Object plugin, int code, String message);
    public static native void nativeOnShareResult(Object plugin, int code, String message);
    public static native void nativeOnContinueSplashScene(Object plugin, int code);
    public static native void nativeOnLogout(Object plugin);
}

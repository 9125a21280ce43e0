package com.morvale.tavrosk.test;

/** Makes the game call into Java, as its menus would. */
public class Probe {
    public static native String deviceReport();
    public static native boolean cipherRoundTrip();
    public static native void pay(String plugin, String[] product);
    public static native String takePayResult();
    public static native boolean isPaying();
}

package com.morvale.tavrosk;

/** The renderer's way into the game. */
public class TavroskRenderer {
    public static native boolean nativeInit(int width, int height);
    public static native boolean nativeRender();
    public static native void nativeOnPause();
    public static native void nativeOnResume();
    public static native void nativeTouchesBegin(int id, float x, float y);
    public static native void nativeTouchesEnd(int id, float x, float y);
    public static native void nativeTouchesMove(int[] ids, float[] xs, float[] ys);
    public static native void nativeTouchesCancel(int[] ids, float[] xs, float[] ys);
    public static native boolean nativeKeyBack();
}

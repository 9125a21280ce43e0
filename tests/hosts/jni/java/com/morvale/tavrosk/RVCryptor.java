package com.morvale.tavrosk;

import javax.crypto.Cipher;
import javax.crypto.spec.IvParameterSpec;
import javax.crypto.spec.SecretKeySpec;

/** The wire cipher: AES-128-CBC with PKCS#7 padding. */
public class RVCryptor {
    public static int uses = 0;

    public static byte[] encrypt(byte[] data, byte[] key, byte[] iv) { return run(Cipher.ENCRYPT_MODE, data, key, iv); }
    public static byte[] decrypt(byte[] data, byte[] key, byte[] iv) { return run(Cipher.DECRYPT_MODE, data, key, iv); }

    private static byte[] run(int mode, byte[] data, byte[] key, byte[] iv) {
        ++uses;
        try {
            Cipher cipher = Cipher.getInstance("AES/CBC/PKCS5Padding");
            cipher.init(mode, new SecretKeySpec(key, "AES"), new IvParameterSpec(iv));
            return cipher.doFinal(data);
        } catch (Exception e) {
            return null;
        }
    }
}

package com.morvale.tavrosk;

import java.security.AlgorithmParameters;
import javax.crypto.Cipher;
import javax.crypto.SecretKey;

/** The wire cipher: AES-128-CBC with PKCS#7 padding. */
public class RVCryptor {
    public static int uses = 0;

    public static byte[] encrypt(byte[] data, byte[] key, byte[] iv) { return run(Cipher.ENCRYPT_MODE, data, key, iv); }
    public static byte[] decrypt(byte[] data, byte[] key, byte[] iv) { return run(Cipher.DECRYPT_MODE, data, key, iv); }

    /** A raw AES key of the given bytes. */
    private static SecretKey aesKey(byte[] key) {
        return new SecretKey() {
            public String getAlgorithm() { return "AES"; }
            public String getFormat() { return "RAW"; }
            public byte[] getEncoded() { return key.clone(); }
        };
    }

    /** The IV as the cipher's parameters, which take it DER-encoded as an octet string. */
    private static AlgorithmParameters ivParameters(byte[] iv) throws Exception {
        byte[] encoded = new byte[iv.length + 2];
        encoded[0] = 0x04;
        encoded[1] = (byte) iv.length;
        System.arraycopy(iv, 0, encoded, 2, iv.length);
        AlgorithmParameters parameters = AlgorithmParameters.getInstance("AES");
        parameters.init(encoded);
        return parameters;
    }

    private static byte[] run(int mode, byte[] data, byte[] key, byte[] iv) {
        ++uses;
        try {
            Cipher cipher = Cipher.getInstance("AES/CBC/PKCS5Padding");
            cipher.init(mode, aesKey(key), ivParameters(iv));
            return cipher.doFinal(data);
        } catch (Exception e) {
            return null;
        }
    }
}

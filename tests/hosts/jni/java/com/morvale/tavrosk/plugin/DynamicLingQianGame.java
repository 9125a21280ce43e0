package com.morvale.tavrosk.plugin;

/** A wallet channel whose SDK is too old to take payments: it has no payForProduct. */
public class DynamicLingQianGame {
}

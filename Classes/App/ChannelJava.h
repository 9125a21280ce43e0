#pragma once

// The signatures of the methods that every channel's Java object has.

namespace channel_java {

constexpr const char* kNoArguments = "()V";
constexpr const char* kFlag = "(Z)V";
constexpr const char* kMap = "(Ljava/util/Hashtable;)V";
constexpr const char* kText = "()Ljava/lang/String;";
constexpr const char* kInteger = "()I";
constexpr const char* kBoolean = "()Z";

/// Where the Java classes of the channels live.
constexpr const char* kPackage = "com/morvale/tavrosk/plugin/";

} // namespace channel_java

// An answer of the game server as the client reads it: 16 bytes of IV, then the frame. The cipher here
// hands the frame through unchanged, so that every input reaches the header, the inflation and the CRC.

#include "Engine/Base/Log.h"
#include "Engine/Services/JavaBridge.h"
#include "Engine/Services/Settings.h"
#include "Modules/RVCryptor.h"

#include <cstdint>
#include <memory>
#include <string>

namespace {

class PlainCipher : public engine::JavaHost {
    std::optional<engine::JavaValue> call(engine::JavaObject, const engine::JavaMethod& method,
                                          const engine::JavaArguments& arguments) override
    {
        if (method.name != "decrypt")
            return std::nullopt;
        return std::get<engine::JavaBytes>(arguments.at(0));
    }
    engine::JavaObject createObject(const std::string&) override { return engine::JavaObject::None; }
    void releaseObject(engine::JavaObject) override {}
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    engine::setLogSink([](engine::LogLevel, const std::string&) {});
    engine::JavaBridge::shared().setHost(std::make_unique<PlainCipher>());
    engine::Settings::shared().setTransient(RVCryptor::kKeySetting, std::string(RVCryptor::kKeySize, 'k'));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string message(reinterpret_cast<const char*>(data), size);
    RVCryptor::decryptDataToString(message);

    // The same bytes as a bare zlib or gzip stream.
    char* inflated = nullptr;
    int length = 0;
    if (RVCryptor::uncompressZippedData(message.data(), int(message.size()), inflated, length))
        delete[] inflated;
    return 0;
}

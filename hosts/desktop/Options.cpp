/*
 * Declares the command line with CLI11 and parses it into Options, whose initial values serve as
 * the defaults shown in the help. The game and the driver share most options; the driver also
 * requires a journey. Callbacks write into the local options during parse, and whatever they
 * reject leaves parseOptions as a runtime_error.
 */
#include "desktop/Options.h"

#include "desktop/Window.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdio>
#include <stdexcept>

namespace desktop {
namespace {

constexpr int kLargestSide = 8192;

void readSize(const std::string& text, Options& options)
{
    const auto fits = [](int side) { return side >= kSmallestSide && side <= kLargestSide; };
    // A third match means trailing text: "1136x640" matches two fields and passes, "1136x640a"
    // matches three and is refused. The width limit of 5 keeps long numbers from overflowing:
    // "100000x640" stops after 10000, where an x is expected.
    char excess = 0;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &options.width, &options.height, &excess) != 2 ||
        !fits(options.width) || !fits(options.height))
        throw CLI::ValidationError(fmt::format("--size takes WxH with sides from {} to {}, not \"{}\"",
                                               kSmallestSide, kLargestSide, text));
}

std::string readRouter(const std::string& url)
{
    if (!url.starts_with("http://") && !url.starts_with("https://"))
        return fmt::format("--router takes an http or https address, not \"{}\"", url);
    // CLI11 takes an empty string as valid and anything else as the error message. Only the scheme
    // is tested here.
    return {};
}

} // namespace

std::optional<Options> parseOptions(Program program, int argc, const char* const* argv)
{
    const bool drives = program == Program::Driver;
    Options options;

    CLI::App app(drives ? "Plays a journey through Tavrosk off screen." : "Tavrosk, a samurai strategy game.",
                 drives ? "tavrosk-drive" : "tavrosk");
    app.set_version_flag("--version", "Tavrosk " TAVROSK_VERSION);
    app.add_option("--data-dir", options.dataDirectory,
                   fmt::format("Where settings and downloads are kept (default: {})",
                               drives ? "a temporary folder" : "the XDG data folder"))
        ->type_name("DIR");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { readSize(text, options); },
           fmt::format("The size of the picture (default: {}x{})", options.width, options.height))
        ->type_name("WxH");
    // Kept so that --profile can exclude it: a profile applies to the practice server alone, and
    // giving both is an error.
    auto* router =
        app.add_option("--router", options.router, "A real server's router; no practice server starts")
            ->type_name("URL")
            ->check(readRouter, "", "");
    app.add_option("--profile", options.profile,
                   fmt::format("What a new player on the practice server has (default: {})", options.profile))
        ->type_name("new|veteran")
        ->check(CLI::IsMember({"new", "veteran"}))
        ->excludes(router);
    if (drives)
        app.add_option("journey", options.journey, "The journey to play")->type_name("FILE.lua")->required();

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Prints the help or version text; its exit code is not used.
        app.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(fmt::format("{} (see --help).", error.what()));
    }
    return options;
}

} // namespace desktop

/*
 * Puts together the XML text of small animation files, so that a test spells out only what matters
 * to it. The functions nest by hand: elements go into a key frame, key frames into a layer that
 * the caller writes, and layers into the whole file. Values are pasted in as given, with no
 * escaping or checking, which also lets a test write broken entries.
 */
#pragma once

#include <fmt/core.h>

#include <map>
#include <string>

/// Builds the text of small ".hanims" files for tests.
namespace hanims {

/// An <Element> with every attribute, defaults overridden by `values`.
inline std::string element(const std::map<std::string, std::string>& values = {})
{
    // The table fixes the order of the attributes and gives defaults that leave a part unmoved,
    // unscaled and in its own colours. A name that isn't listed here is dropped without a word, so
    // a misspelt key in `values` has no effect.
    static const char* const kOrder[][2] = {{"symbolIndex", "0"},
                                            {"x", "0"},
                                            {"y", "0"},
                                            {"anchorX", "0"},
                                            {"anchorY", "0"},
                                            {"scaleX", "1"},
                                            {"scaleY", "1"},
                                            {"rotation", "0"},
                                            {"skewX", "0"},
                                            {"skewY", "0"},
                                            {"depth", "0"},
                                            {"color_alpha_percent", "1"},
                                            {"color_alpha_amount", "0"},
                                            {"color_red_percent", "1"},
                                            {"color_red_amount", "0"},
                                            {"color_green_percent", "1"},
                                            {"color_green_amount", "0"},
                                            {"color_blue_percent", "1"},
                                            {"color_blue_amount", "0"}};
    std::string text = "<Element";
    for (const auto& [name, fallback] : kOrder) {
        // With {{"x", "3"}} the text begins <Element symbolIndex="0" x="3" y="0", the rest being
        // defaults.
        const auto given = values.find(name);
        text += fmt::format(" {}=\"{}\"", name, given == values.end() ? fallback : given->second);
    }
    return text + "/>";
}

inline std::string keyFrame(int id, int duration, bool motion, const std::string& elements)
{
    return fmt::format(R"(<KeyFrame id="{}" duration="{}" isMotion="{}">{}</KeyFrame>)", id, duration,
                       motion ? "true" : "false", elements);
}

/// A whole file; items, symbols and the rest are given as their inner XML.
inline std::string file(const std::string& items, const std::string& symbols, const std::string& anims,
                        const std::string& layers, const std::string& events = "", int frameRate = 10)
{
    // Events are written before layers, though `layers` comes first among the parameters. Both are
    // strings, so the compiler won't notice if they are swapped.
    return fmt::format(R"(<Hierarchies version="1.0" frameRate="{}"><items>{}</items><symbols>{}</symbols>)"
                       R"(<anims>{}</anims><events>{}</events><layers>{}</layers></Hierarchies>)",
                       frameRate, items, symbols, anims, events, layers);
}

} // namespace hanims

/*
 * Fits table texts and names to the screen: values replace markers by plain copying, and labels
 * are measured after each change until they fit. Widths come from the label itself, so the text
 * must be set before it is measured.
 */
#include "Overlays/Components/TableText.h"

#include "Engine/Text/Label.h"

#include <algorithm>
#include <cctype>

namespace {

/// The length of the conversion marker at the start of `text` ("%s", "%02d", "%.1f"), or 0.
std::size_t markerLength(std::string_view text)
{
    // Counting starts after the '%'. "%02d" skips two digits and gives 4; "%5" ends without a
    // conversion letter and gives 0.
    std::size_t length = 1;
    while (length < text.size() && (std::isdigit(static_cast<unsigned char>(text[length])) ||
                                    text[length] == '.' || text[length] == '-' || text[length] == 'l'))
        ++length;
    if (length < text.size() && std::string_view("sdiuf").find(text[length]) != std::string_view::npos)
        return length + 1;
    return 0;
}

} // namespace

std::string fillText(std::string_view text, const std::vector<std::string>& values)
{
    std::string filled;
    std::size_t next = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i, 2) == "%%") {
            filled += '%';
            i += 2;
            continue;
        }
        const std::size_t marker = text[i] == '%' ? markerLength(text.substr(i)) : 0;
        if (marker && next < values.size()) {
            filled += values[next++];
            i += marker;
        } else {
            // An unmatched marker is copied character by character: "%s of %d" with the single
            // value "3" becomes "3 of %d".
            filled += text[i++];
        }
    }
    return filled;
}

void fitName(engine::Label& label, const std::string& name, float width, float minimumScale)
{
    label.setText(name);
    float natural = label.contentSize().width;
    // At width 60 and minimum scale 0.5, a natural width of 150 would still take 75, so characters
    // go until it is 120 or less.
    if (minimumScale > 0 && natural * minimumScale > width) {
        std::string shortened = name;
        while (!shortened.empty() && natural * minimumScale > width) {
            // Drops one whole character: a UTF-8 lead byte and its continuation bytes.
            std::size_t cut = shortened.size() - 1;
            // Cutting inside a multi-byte character would leave invalid UTF-8 before the ellipsis.
            while (cut > 0 && (static_cast<unsigned char>(shortened[cut]) & 0xC0) == 0x80)
                --cut;
            shortened.erase(cut);
            label.setText(shortened + "…");
            natural = label.contentSize().width;
        }
    }
    label.setScaleX(natural > width && natural > 0 ? std::max(width / natural, minimumScale) : 1);
}

float shrinkFontToFit(engine::Label& label, float width, float step, float minimumSize)
{
    const float floor = std::max(minimumSize, step > 0 ? step : 1.0f);
    // The next size is tested before it is set: from 20 with step 3 and minimum 12 it stops at 14,
    // as 11 would be too small.
    while (step > 0 && label.contentSize().width > width && label.fontSize() - step >= floor)
        label.setFontSize(label.fontSize() - step);
    return label.fontSize();
}

/*
 * Assembles the licence text from fixed lines, with the program name, author and contact details
 * filled in.
 */
#include "windows/licence/LicenseText.h"

#include "framework/base/Text.h"
#include "windows/MakerDetails.h"

std::string LicenseText(const std::string& programName)
{
    // Empty entries become the blank lines between sections, and adjacent literals join into one
    // entry, so the array holds 22 entries.
    const std::string lines[] = {
        "\U0001F4C4 Donationware License Agreement",
        "",
        "Software Title: " + programName,
        "Author: " + std::string(maker::kAuthorName),
        "",
        "This software is donationware: you may use it free of charge, at home and at work.",
        "",
        "\U0001F4A1 If you find this software useful, please consider supporting its development "
        "through a voluntary donation.",
        "",
        "\u2696\uFE0F Terms of Use",
        " - You may install and use this software on any number of computers.",
        " - You may give unmodified copies of it to others, free of charge.",
        " - You may not sell this software or distribute modified copies of it.",
        " - A donation is voluntary and buys no support, updates or other services.",
        "",
        "\u26A0\uFE0F Disclaimer",
        "This software is provided \"as is\", without warranty of any kind; the author is not "
        "liable for any loss or damage that arises from its use.",
        "",
        "\U0001F4AC Contact",
        "For donations, commercial licensing, or inquiries, please visit:",
        "\U0001F310 " + std::string(maker::kWebDomain),
        "\u2709\uFE0F " + std::string(maker::kSupportEmail),
    };
    std::string joined;
    for (const auto& line : lines) {
        // Comparing each element's address with the array's first puts a line end before every
        // line but the first: 22 lines get 21 separators.
        if (&line != lines) joined += text::EndOfLine();
        joined += line;
    }
    return joined;
}

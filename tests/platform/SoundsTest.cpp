// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's sounds at their seam: which theme event each sound asks
// for, and the X bell when the theme's player cannot play it.
#include "platform/Sounds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sw {
namespace {

TEST(SoundsTest, EachSoundAsksForItsThemeEventAndRingsTheBellOnlyWhenUnplayed) {
    const struct {
        TSound sound;
        bool played;
        const char* event;
        int bells;
    } rows[] = {
        {TSound::Success, true, "complete", 0},
        {TSound::Exclamation, true, "dialog-warning", 0},
        {TSound::Success, false, "complete", 1},
        {TSound::Exclamation, false, "dialog-warning", 1},
    };
    for (const auto& row : rows) {
        std::vector<std::string> asked;
        int bells = 0;
        PlaySound(
            row.sound,
            [&](std::string_view event) {
                asked.emplace_back(event);
                return row.played;
            },
            [&] { ++bells; });
        EXPECT_EQ(asked, std::vector<std::string>{row.event}) << row.event << " played " << row.played;
        EXPECT_EQ(bells, row.bells) << row.event << " played " << row.played;
    }
}

TEST(SoundsTest, SuccessAndExclamationSoundDifferent) {
    EXPECT_NE(SoundEventId(TSound::Success), SoundEventId(TSound::Exclamation));
}

}  // namespace
}  // namespace sw

// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry point; the work is in fuzz/inputs so the kept inputs replay
// without the fuzzer runtime.
#include "fuzz/inputs/FuzzInputs.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    sw::fuzz::IniInput(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}

#pragma once
// The addresses the program opens: the help page ("&Help...", the About box)
// and the support mailbox that the unrecognised-error report offers.

namespace sw {

inline constexpr const char* kHelpPageAddress = "https://sumwright.example/help/";
inline constexpr const char* kSupportMailAddress = "support@sumwright.example";

}  // namespace sw

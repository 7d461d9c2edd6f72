#pragma once
// The maker's details and the outside addresses the program uses, kept in
// one place. They are placeholders that name no real person or company.
#include <string_view>

namespace maker {

inline constexpr std::string_view kAuthorName = "Velmora Developer";
inline constexpr std::string_view kWebDomain = "velmora.example";
inline constexpr std::string_view kWebSiteAddress = "http://velmora.example";
inline constexpr std::string_view kSupportEmail = "support@velmora.example";
inline constexpr std::string_view kDonationAddress =
    "https://www.paypal.com/donate/?hosted_button_id=VELMORA0DONATE";

// Left empty on purpose: any account name put here could be somebody's.
inline constexpr std::string_view kDefaultGitHubUserName = "";

inline constexpr std::string_view kGitDownloadPage = "https://git-scm.com/downloads";
inline constexpr std::string_view kGitHubBaseAddress = "https://github.com/";

}  // namespace maker

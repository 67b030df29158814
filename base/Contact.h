#pragma once

// Where users reach the maker: the address the error report asks for screenshots at,
// and the home page that is offered now and then at start-up.
namespace Contact {
inline constexpr const char* SupportAddress = "support@zozaveved.com";
inline constexpr const char* HomePage = "https://www.zozaveved.com/";
}  // namespace Contact

#pragma once

// The paper a report is laid out on: A4, or Letter and Legal where the locale's paper is the
// North American one.

#include <optional>
#include <string_view>

namespace goalvane {

enum class Paper { A4, Letter, Legal };

// "a4", "letter" or "legal"; nothing for any other word.
std::optional<Paper> paperNamed(std::string_view name);

// The paper of a locale name as LC_PAPER takes it ("en_US.UTF-8", "fr_CA", "de_DE@euro"):
// Letter in the United States and Canada, A4 everywhere else and for "C" or "POSIX".
Paper paperOfLocale(std::string_view locale);

// The paper of this process's locale: LC_ALL, else LC_PAPER, else LANG, as the C library
// chooses among them.
Paper localePaper();

} // namespace goalvane

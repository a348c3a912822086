/*
 * Holds two fixed word sets and a test for whether a whole text is a language name. The sets are
 * matched exactly, so a caller must bring a word to lower case before it looks it up, as
 * IsLanguageName does here and the unchanged-text check does for its words.
 */
#include "word_lists.h"

#include "access_keys.h"
#include "check_parts.h"
#include "sysutils.h"

namespace TextChecks::detail {

// Words most languages take over unchanged, lower case.
const std::set<std::string, std::less<>>& WordsThatStay() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. std::less<> lets a string_view be looked up without making a string. Hyphenated
  // spellings need their own entry ("e-mail" beside "email"), because the unchanged-text check
  // keeps an inner hyphen in the word.
  static const std::set<std::string, std::less<>> words = {
      "admin", "administrator", "audio", "auto", "bluetooth", "blog", "bus", "cache", "chat", "cookie", "cookies",
      "copyright", "cursor", "dll", "debug", "design", "digital", "display", "dns", "email", "e-mail", "euro",
      "export", "fax", "feedback", "firewall", "font", "format", "ftp", "gif", "hardware", "hotel", "html", "http",
      "https", "hz", "icon", "id", "import", "info", "internet", "ip", "jpeg", "jpg", "kb", "khz", "laptop", "linux",
      "login", "logo", "mac", "macos", "mb", "menu", "mhz", "mini", "modem", "monitor", "normal", "ok", "online",
      "offline", "pixel", "pixels", "plugin", "plug-in", "png", "podcast", "portal", "postscript", "pdf", "proxy",
      "qt", "radio", "router", "scanner", "server", "service", "software", "sql", "ssl", "standard", "start",
      "status", "stop", "svg", "system", "tab", "tablet", "taxi", "telefax", "terminal", "test", "text", "tls",
      "toolbar", "total", "unix", "url", "usb", "utf", "version", "video", "web", "webcam", "wi-fi", "wifi",
      "windows", "wlan", "xml", "zip", "zoom",
  };
  return words;
}

// Language names in English and in their own language, lower case where
// the script has case.
const std::set<std::string, std::less<>>& LanguageNames() {
  // Some names stand here in parts ("tiếng" and "việt", "simplified" and "chinese"), because the
  // unchanged-text check splits a text at blanks and looks up one word at a time.
  static const std::set<std::string, std::less<>> names = {
      "arabic", "bulgarian", "catalan", "chinese", "croatian", "czech", "danish", "dutch", "english", "estonian",
      "finnish", "french", "german", "greek", "hebrew", "hindi", "hungarian", "indonesian", "italian", "japanese",
      "korean", "latvian", "lithuanian", "norwegian", "persian", "polish", "portuguese", "romanian", "russian",
      "serbian", "slovak", "slovenian", "spanish", "swedish", "thai", "turkish", "ukrainian", "vietnamese",
      "simplified", "traditional",
      "العربية", "български", "català", "中文", "简体中文", "繁體中文", "繁体中文", "hrvatski", "čeština", "dansk",
      "nederlands", "eesti", "suomi", "français", "deutsch", "ελληνικά", "עברית", "हिन्दी", "magyar",
      "bahasa", "italiano", "日本語", "한국어", "latviešu", "lietuvių", "norsk", "فارسی", "polski", "português",
      "română", "русский", "српски", "slovenčina", "slovenščina", "español", "svenska", "ไทย", "türkçe",
      "українська", "tiếng", "việt",
  };
  return names;
}

bool IsLanguageName(std::string_view text) {
  std::string lowered;
  // Brings the text to the form of the entries: " German " is trimmed to "German", loses any
  // access-key mark and is folded to "german", which is then looked up as one entry.
  for (const char c : UiText::WithoutAccessKeys(TrimBlanks(text))) {
    lowered += FoldAscii(c);
  }
  return LanguageNames().count(lowered) > 0;
}

}  // namespace TextChecks::detail

#include "catalog.h"

std::string Catalog::HeaderValue(const std::string& key) const {
  for (const auto& [name, value] : header) {
    if (name == key) return value;
  }
  return {};
}

std::string JoinContext(const std::string& section, const std::string& key) { return section + "|" + key; }

bool SplitContext(const std::string& context, std::string& section, std::string& key) {
  const std::size_t bar = context.find('|');
  if (bar == std::string::npos) return false;
  section = context.substr(0, bar);
  key = context.substr(bar + 1);
  return true;
}

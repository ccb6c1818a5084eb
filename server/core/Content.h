#pragma once

#include <any>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>

#include "server/core/Fields.h"

namespace server {

// Throws a std::runtime_error that names the file when it cannot be read or is not JSON.
Json readJsonFile(const std::filesystem::path& file);

// The server's data files, all read at start so that a broken one shows at once.
class Content {
 public:
  // The copy beside an installed program, or else server/data of the source tree.
  static std::filesystem::path defaultFolder();

  explicit Content(const std::filesystem::path& folder);

  // A file by its path without ".json". A folder reads as the array of its files, in the order of their names.
  const Json& operator[](std::string_view name) const;

  // The same as a typed table (see Fields.h), converted once.
  template <class T>
  const T& as(std::string_view name) const {
    std::any& table = tables_[{typeid(T), std::string(name)}];
    if (!table.has_value()) table = fromJson<T>((*this)[name]);
    return std::any_cast<const T&>(table);
  }

  // Something worked out from the files, once, by its constructor T(const Content&).
  template <class T>
  const T& derived() const {
    std::any& table = tables_[{typeid(T), ""}];
    if (!table.has_value()) table = T(*this);
    return std::any_cast<const T&>(table);
  }

 private:
  std::map<std::string, Json, std::less<>> files_;
  mutable std::map<std::pair<std::type_index, std::string>, std::any> tables_;
};

}  // namespace server

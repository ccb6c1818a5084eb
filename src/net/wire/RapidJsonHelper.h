#pragma once

#include "net/wire/JsonNode.h"

// Strictly typed reading: a value that is absent or of another type gives 0, "" or false (a length gives -1). An
// integer must be written without a fraction and fit the result, so 5.0 and "5" both read 0.
namespace RapidJsonHelper {

int GetInt(JsonNode value);
std::int64_t GetInt64(JsonNode value);
unsigned GetUInt(JsonNode value);
std::uint64_t GetUInt64(JsonNode value);
// Only a number written with a fraction or an exponent; GetDoubleOf takes integers too.
double GetDouble(JsonNode value);
bool GetBool(JsonNode value);
std::string GetString(JsonNode value);
int GetStringLength(JsonNode value);

inline bool HasMember(JsonNode value, std::string_view name) { return value[name].exists(); }
inline int GetIntOf(JsonNode value, std::string_view name) { return GetInt(value[name]); }
inline std::int64_t GetInt64Of(JsonNode value, std::string_view name) { return GetInt64(value[name]); }
inline unsigned GetUIntOf(JsonNode value, std::string_view name) { return GetUInt(value[name]); }
inline std::uint64_t GetUInt64Of(JsonNode value, std::string_view name) { return GetUInt64(value[name]); }
inline bool GetBoolOf(JsonNode value, std::string_view name) { return GetBool(value[name]); }
inline std::string GetStringOf(JsonNode value, std::string_view name) { return GetString(value[name]); }
inline int GetStringLengthOf(JsonNode value, std::string_view name) { return GetStringLength(value[name]); }

// Any number: as it is, narrowed, or truncated toward zero.
double GetDoubleOf(JsonNode value, std::string_view name);
float GetFloatOf(JsonNode value, std::string_view name);
int GetTruncatedOf(JsonNode value, std::string_view name);

// The value as compact JSON text.
inline std::string GenericString(JsonNode value) { return value.toJson(); }

}  // namespace RapidJsonHelper

#pragma once
#include "Engine/Json/Json.h"

#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Records declare their fields once, in order, and get JSON both ways:
//
//   struct Score {
//     float scoreNow_Pow = 0;
//     double scoreNow_Value = 0;
//     template <class V> void JsonFields(V& v) {
//       v("scoreNow_Pow", scoreNow_Pow);
//       v("scoreNow_Value", scoreNow_Value);
//     }
//   };
//   ordered_json j = Json::WriteRecord(score);
//   std::optional<Document> d = Json::Parse(Json::Dump(j));
//   std::vector<std::string> errors = Json::ReadRecord(*d, score);
//
// A free function `template <class V> void JsonFields(Score&, V&)` found by
// argument-dependent lookup works as well, for records that should not carry it.
//
// Field types: bool, float, double, any integer type, enums (as their underlying
// integer), std::string, nested records, std::vector<T> and
// std::shared_ptr<std::vector<T>> of any of these.
//
// Writing: floats go through FromFloatChecked and doubles through
// FromDoubleChecked, so every value reads back exactly, NaN and infinities
// included (as "NaN", "Infinity", "-Infinity"). A null shared vector is written [].
//
// Reading never throws; problems are collected as readable messages naming the
// member's path ("items[3].name: expected a string, found number"):
// - a missing member keeps the field's current value; unknown members are ignored;
// - a member of the wrong type, or an integer outside the field's type, is
//   reported and leaves the field unchanged. Integer fields accept integral
//   floating-point numbers (3.0) too; float and double fields accept any number;
// - a nested record is read member by member, as above;
// - an array is read all or nothing: if any element is wrong, the whole field is
//   left as it was. Elements are read over the field's existing elements (new
//   ones start value-initialised), so a record element missing a member keeps
//   the old one. null reads as an empty array;
// - a shared vector is filled in place, so everyone sharing it sees the load; a
//   null pointer gets a new vector.
namespace Engine::Json {

class Writer;
template <class J>
class BasicReader;

template <class R, class V>
concept HasMemberJsonFields = requires(R& r, V& v) { r.JsonFields(v); };

template <class R, class V>
concept HasFreeJsonFields = requires(R& r, V& v) { JsonFields(r, v); };

template <class R>
concept JsonRecord = std::is_class_v<R> && (HasMemberJsonFields<R, Writer> || HasFreeJsonFields<R, Writer>);

template <class V, class R>
void VisitJsonFields(R& record, V& visitor) {
  if constexpr (HasMemberJsonFields<R, V>) {
    record.JsonFields(visitor);
  } else {
    JsonFields(record, visitor);
  }
}

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsSharedVector : std::false_type {};
template <class T, class A>
struct IsSharedVector<std::shared_ptr<std::vector<T, A>>> : std::true_type {};

template <class T>
concept JsonInteger = std::integral<T> && !std::same_as<T, bool>;

template <class T>
constexpr const char* IntegerName() {
  if constexpr (std::is_signed_v<T>) {
    switch (sizeof(T)) {
      case 1: return "int8";
      case 2: return "int16";
      case 4: return "int32";
      default: return "int64";
    }
  } else {
    switch (sizeof(T)) {
      case 1: return "uint8";
      case 2: return "uint16";
      case 4: return "uint32";
      default: return "uint64";
    }
  }
}

// "string", "number", ... as nlohmann names them, for messages.
std::string TypeName(const Document& j);
std::string TypeName(const ordered_json& j);
std::string Describe(const Document& j);
std::string Describe(const ordered_json& j);

}  // namespace detail

// Builds an object member by member, in the order the record visits them.
class Writer {
 public:
  Writer() : out_(ordered_json::object()) {}

  // A record's field list names each member once, so members are appended rather than looked
  // up: the keyed lookup made writing a record of n members cost n * n / 2 key comparisons.
  template <class T>
  void operator()(std::string_view name, const T& value) {
    using Members = ordered_json::object_t::Container;
    static_cast<Members&>(*out_.get_ptr<ordered_json::object_t*>()).emplace_back(std::string(name), Encode(value));
  }

  ordered_json& Result() { return out_; }

  template <class T>
  static ordered_json Encode(const T& value) {
    if constexpr (std::same_as<T, bool>) {
      return ordered_json(value);
    } else if constexpr (std::same_as<T, float>) {
      return FromFloatChecked(value);
    } else if constexpr (std::same_as<T, double>) {
      return FromDoubleChecked(value);
    } else if constexpr (detail::JsonInteger<T>) {
      return ordered_json(value);
    } else if constexpr (std::is_enum_v<T>) {
      return ordered_json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::same_as<T, std::string>) {
      return ordered_json(value);
    } else if constexpr (detail::IsVector<T>::value) {
      using E = typename T::value_type;
      ordered_json array = ordered_json::array();
      for (const E& element : value) array.push_back(Encode(element));
      return array;
    } else if constexpr (detail::IsSharedVector<T>::value) {
      if (!value) return ordered_json::array();
      return Encode(*value);
    } else if constexpr (JsonRecord<T>) {
      Writer nested;
      // The writer only reads; records declare one non-const JsonFields for both ways.
      VisitJsonFields(const_cast<T&>(value), nested);
      return std::move(nested.out_);
    } else {
      static_assert(sizeof(T) == 0, "this field type has no JSON mapping");
    }
  }

 private:
  ordered_json out_;
};

// Reads members of one object into a record's fields; see the rules above. J is
// a Document as parsed, or an ordered_json read back as written.
template <class J>
class BasicReader {
 public:
  // Reports a non-object at once; the fields are then left alone.
  explicit BasicReader(const J& object) : BasicReader(object, std::string(), &ownErrors_) {
    if (!object.is_object()) Error("", "expected an object, found " + detail::Describe(object));
  }
  BasicReader(const BasicReader&) = delete;
  BasicReader& operator=(const BasicReader&) = delete;

  template <class T>
  void operator()(std::string_view name, T& value) {
    if (!object_->is_object()) return;
    const auto it = object_->find(name);
    if (it != object_->end()) Decode(*it, value, Join(path_, name));
  }

  const std::vector<std::string>& Errors() const { return *errors_; }
  bool Ok() const { return errors_->empty(); }

 private:
  BasicReader(const J& object, std::string path, std::vector<std::string>* errors)
      : object_(&object), path_(std::move(path)), errors_(errors) {}

  static std::string Join(const std::string& path, std::string_view name) {
    if (path.empty()) return std::string(name);
    std::string joined = path;
    joined += '.';
    joined += name;
    return joined;
  }

  void Error(const std::string& path, const std::string& message) {
    errors_->push_back((path.empty() ? std::string("(root)") : path) + ": " + message);
  }

  void WrongType(const std::string& path, const char* expected, const J& j) {
    Error(path, std::string("expected ") + expected + ", found " + detail::Describe(j));
  }

  template <class T>
  bool DecodeInteger(const J& j, T& value, const std::string& path) {
    if (j.is_number_integer() && !j.is_number_unsigned()) {
      const std::int64_t i = j.template get<std::int64_t>();
      if (std::in_range<T>(i)) {
        value = static_cast<T>(i);
        return true;
      }
    } else if (j.is_number_unsigned()) {
      const std::uint64_t u = j.template get<std::uint64_t>();
      if (std::in_range<T>(u)) {
        value = static_cast<T>(u);
        return true;
      }
    } else if (j.is_number_float()) {
      const double d = j.template get<double>();
      if (!std::isfinite(d) || std::trunc(d) != d) {
        WrongType(path, "an integer", j);
        return false;
      }
      // Both bounds are powers of two (or zero), so exact as doubles.
      const double lowest = static_cast<double>(std::numeric_limits<T>::min());
      const double above = std::ldexp(1.0, std::numeric_limits<T>::digits);
      if (d >= lowest && d < above) {
        value = static_cast<T>(d);
        return true;
      }
    } else {
      WrongType(path, "an integer", j);
      return false;
    }
    Error(path, detail::Describe(j) + " is out of range for " + detail::IntegerName<T>());
    return false;
  }

  template <class V>
  bool DecodeArray(const J& j, V& vector, const std::string& path) {
    using E = typename V::value_type;
    if (j.is_null()) {
      vector.clear();
      return true;
    }
    if (!j.is_array()) {
      WrongType(path, "an array", j);
      return false;
    }
    const std::size_t errorsBefore = errors_->size();
    V read = vector;
    read.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      const std::string elementPath = path + "[" + std::to_string(i) + "]";
      if constexpr (std::same_as<E, bool>) {
        bool element = read[i];
        Decode(j[i], element, elementPath);
        read[i] = element;
      } else {
        Decode(j[i], read[i], elementPath);
      }
    }
    if (errors_->size() != errorsBefore) return false;
    vector = std::move(read);
    return true;
  }

  template <class T>
  bool Decode(const J& j, T& value, const std::string& path) {
    if constexpr (std::same_as<T, bool>) {
      if (!j.is_boolean()) {
        WrongType(path, "a boolean", j);
        return false;
      }
      value = j.template get<bool>();
      return true;
    } else if constexpr (std::same_as<T, float>) {
      const std::optional<float> f = TryToFloat(j);
      if (!f) {
        WrongType(path, "a number", j);
        return false;
      }
      value = *f;
      return true;
    } else if constexpr (std::same_as<T, double>) {
      const std::optional<double> d = TryToDouble(j);
      if (!d) {
        WrongType(path, "a number", j);
        return false;
      }
      value = *d;
      return true;
    } else if constexpr (detail::JsonInteger<T>) {
      return DecodeInteger(j, value, path);
    } else if constexpr (std::is_enum_v<T>) {
      std::underlying_type_t<T> raw{};
      if (!DecodeInteger(j, raw, path)) return false;
      value = static_cast<T>(raw);
      return true;
    } else if constexpr (std::same_as<T, std::string>) {
      if (!j.is_string()) {
        WrongType(path, "a string", j);
        return false;
      }
      value = j.template get_ref<const std::string&>();
      return true;
    } else if constexpr (detail::IsVector<T>::value) {
      return DecodeArray(j, value, path);
    } else if constexpr (detail::IsSharedVector<T>::value) {
      typename T::element_type read;
      if (value) read = *value;
      if (!DecodeArray(j, read, path)) return false;
      if (value) *value = std::move(read);
      else value = std::make_shared<typename T::element_type>(std::move(read));
      return true;
    } else if constexpr (JsonRecord<T>) {
      if (!j.is_object()) {
        WrongType(path, "an object", j);
        return false;
      }
      BasicReader nested(j, path, errors_);
      VisitJsonFields(value, nested);
      return true;
    } else {
      static_assert(sizeof(T) == 0, "this field type has no JSON mapping");
    }
  }

  const J* object_;
  std::string path_;
  std::vector<std::string> ownErrors_;
  std::vector<std::string>* errors_;
};

using Reader = BasicReader<Document>;

// The record as an object, members in declared order.
template <class R>
ordered_json WriteRecord(const R& record) {
  return Writer::Encode(record);
}

// Reads what the object holds into the record; returns the problems found,
// empty when everything read cleanly. A written ordered_json reads back as it
// is, with no copy into a Document.
template <class J, class R>
  requires std::same_as<J, Document> || std::same_as<J, ordered_json>
std::vector<std::string> ReadRecord(const J& object, R& record) {
  BasicReader<J> reader(object);
  VisitJsonFields(record, reader);
  return reader.Errors();
}

}  // namespace Engine::Json

#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "json/form.h"
#include "json/reader.h"
#include "json/writer.h"

// Reads and writes texts, bools, numbers, optionals, vectors, maps with text keys, `Value`s, and
// the records, choices and enums of json/form.h. Code that works with a `Value` includes
// json/value.h instead.
namespace orvel::json {

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept RecordType = requires { T::json_form.rules; };
template <class T>
concept UntaggedType = requires { T::json_form.member; };

template <class T>
T parse_record_json(std::string_view document);

namespace detail {

/// Calls `visit(index, member)` for each member of a record.
template <class T, class Visit>
void for_each_member(T& record, Visit visit) {
  size_t index = 0;
  std::apply([&](auto... members) { (visit(index++, record.*members), ...); },
             T::json_form.members);
}

template <class... Alternatives>
bool read_first(std::string_view text, std::variant<Alternatives...>& out) {
  return (attempt([&] { out = parse_record_json<Alternatives>(text); }) || ...);
}

}  // namespace detail

template <class T>
void read(Reader& reader, T& out) {
  if constexpr (std::same_as<T, Value>) {
    reader.any(out);
  } else if constexpr (std::same_as<T, std::string>) {
    out = reader.text();
  } else if constexpr (std::same_as<T, bool>) {
    out = reader.boolean();
  } else if constexpr (std::unsigned_integral<T>) {
    out = static_cast<T>(reader.unsigned_integer(sizeof(T) * 8));
  } else if constexpr (std::is_enum_v<T>) {
    out = static_cast<T>(reader.choice(json_texts(out)));
  } else if constexpr (Optional<T>) {
    out.reset();
    if (!reader.null()) read(reader, out.emplace());
  } else if constexpr (RecordType<T>) {
    const auto& form = T::json_form;
    reader.record(form.name, form.rules, form.has_array_form, [&](size_t wanted) {
      detail::for_each_member(out, [&](size_t index, auto& member) {
        if (index == wanted) read(reader, member);
      });
    });
  } else if constexpr (UntaggedType<T>) {
    reader.untagged(T::json_form.name, [&](std::string_view text) {
      return detail::read_first(text, out.*T::json_form.member);
    });
  } else if constexpr (Map<T>) {
    out.clear();
    reader.map([&](std::string key) { read(reader, out[std::move(key)] = {}); });
  } else {
    out.clear();
    reader.list([&] { read(reader, out.emplace_back()); });
  }
}

template <class T>
void write(Writer& writer, const T& value) {
  if constexpr (std::same_as<T, Value>) {
    writer.any(value);
  } else if constexpr (std::convertible_to<const T&, std::string_view>) {
    writer.text(value);
  } else if constexpr (std::same_as<T, bool>) {
    writer.boolean(value);
  } else if constexpr (std::unsigned_integral<T>) {
    writer.number(uint64_t{value});
  } else if constexpr (std::signed_integral<T>) {
    writer.number(int64_t{value});
  } else if constexpr (std::is_enum_v<T>) {
    writer.text(text_of(value));
  } else if constexpr (Optional<T>) {
    value ? write(writer, *value) : writer.null();
  } else if constexpr (RecordType<T>) {
    writer.open('{');
    detail::for_each_member(value, [&](size_t index, const auto& member) {
      writer.key(T::json_form.rules[index].key);
      write(writer, member);
    });
    writer.close('}');
  } else if constexpr (Map<T>) {
    writer.open('{');
    for (const auto& [key, entry] : value) {
      writer.key(key);
      write(writer, entry);
    }
    writer.close('}');
  } else {
    writer.open('[');
    for (const auto& element : value) {
      writer.element();
      write(writer, element);
    }
    writer.close(']');
  }
}

/// Reads one whole document, or throws `ParseError`.
template <class T>
T parse_record_json(std::string_view document) {
  Reader reader(document);
  T result{};
  read(reader, result);
  reader.end();
  return result;
}

/// The form of replies and events: no white space.
template <class T>
std::string to_compact(const T& value) {
  Writer writer(Layout::compact);
  write(writer, value);
  return writer.take();
}

/// The form of files: indented by two spaces, with no final line feed.
template <class T>
std::string to_pretty(const T& value) {
  Writer writer(Layout::pretty);
  write(writer, value);
  return writer.take();
}

/// The value tree, whose objects keep their keys in byte order.
template <class T, class Tree = Value>
Tree to_value(const T& value) {
  return parse_record_json<Tree>(to_compact(value));
}

/// Reads from a value tree by the same rules. Errors carry no position.
template <class T>
T from_value(const Value& value) {
  if constexpr (std::same_as<T, Value>) {
    return value;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<T>(choice_of(value, json_texts(T{})));
  } else {
    try {
      return parse_record_json<T>(to_compact(value));
    } catch (const ParseError& error) {
      throw Error(error.reason());
    }
  }
}

}  // namespace orvel::json

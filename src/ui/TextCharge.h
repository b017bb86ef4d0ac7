#pragma once
// What the text memory charges, and a count of the fields a part of the
// program state declares, made at compile time: a part's kTexts must name
// every text it holds.
#include <array>
#include <concepts>
#include <cstddef>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "ui/FirmProfile.h"

namespace tw::charge {

// What the text memory counts: a text, an array of texts, the firm profile.
template <class T>
struct IsTextArray : std::false_type {};
template <std::size_t N>
struct IsTextArray<std::array<std::string, N>> : std::true_type {};
template <class T>
concept Charged = std::same_as<T, std::string> || IsTextArray<T>::value || std::same_as<T, FirmProfile>;

// Stand-ins for a part's fields in an aggregate initialisation, only ever
// used unevaluated: one converts to any field, the other only to a field
// the text memory counts.
struct AnyField {
  template <class T>
  operator T() const;  // NOLINT(google-explicit-constructor): it stands in for any initialiser
};
struct ChargedField {
  template <Charged T>
  operator T() const;  // NOLINT(google-explicit-constructor)
};

template <class Part, std::size_t... I>
constexpr bool InitialisesFrom(std::index_sequence<I...> /*fields*/) {
  return requires { Part{(void(I), AnyField{})...}; };
}

// The number of fields (or, for the whole state, of parts) an aggregate has.
template <class Part, std::size_t N = 0>
constexpr std::size_t FieldCount() {
  if constexpr (N < 64 && InitialisesFrom<Part>(std::make_index_sequence<N + 1>{}))
    return FieldCount<Part, N + 1>();
  else
    return N;
}

// Whether the field after `Before` is one the text memory counts.
template <class Part, std::size_t... Before, std::size_t... After>
constexpr bool ChargedAt(std::index_sequence<Before...> /*before*/, std::index_sequence<After...> /*after*/) {
  return requires { Part{(void(Before), AnyField{})..., ChargedField{}, (void(After), AnyField{})...}; };
}

template <class Part>
constexpr std::size_t ChargedFieldCount() {
  constexpr std::size_t n = FieldCount<Part>();
  return []<std::size_t... I>(std::index_sequence<I...> /*fields*/) {
    return (std::size_t{0} + ... +
            (ChargedAt<Part>(std::make_index_sequence<I>{}, std::make_index_sequence<n - I - 1>{}) ? 1 : 0));
  }(std::make_index_sequence<n>{});
}

// Whether Part::kTexts lists as many members as Part holds texts.
template <class Part>
constexpr bool ChargesEveryText() {
  return ChargedFieldCount<Part>() == std::tuple_size_v<std::remove_const_t<decltype(Part::kTexts)>>;
}

}  // namespace tw::charge

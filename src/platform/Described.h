#pragma once
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

// Members described where they are declared. A class opens with
// STYLORA_DESCRIBED(Name) (components with fields get it from STYLORA_FIELDS) and
// declares each described member through STYLORA_FIELD:
//
//     STYLORA_FIELD(SceneObject*, btnLeft) = nullptr;
//     STYLORA_FIELD(int, level) = 1;
//
// The macro declares the member and, on the same line, a hidden friend keyed
// by (class, line) that names it. ForEachMember<T> visits them in declaration
// order at compile time, so the list that readers walk is the declarations
// themselves: there is no second list to keep in step. Two described members
// on one line, or one more than kMemberSpan lines below the opening macro,
// do not compile.

namespace stylora {

inline constexpr int kMemberSpan = 200;

// The key of the hidden friend that describes the member on Line of Owner.
template <typename Owner, int Line>
struct MemberSlot {};

// Reference fields are required to be wired unless an option says otherwise.
struct RequiredField {};
// The member may stay unset.
struct OptionalField {};
// Required unless Predicate(component) says it may stay unset.
template <auto Predicate>
struct OptionalFieldWhen {};

// One described member: its name, a pointer to it and its option.
template <auto Pointer, typename Option = RequiredField>
struct Member {
    std::string_view name;
};

// No declaration of this name is ever called: the described ones are found
// by argument-dependent lookup on MemberSlot<Owner, Line>.
void StyloraMember() = delete;

namespace described {

template <typename T, int Line>
concept HasMemberAt = requires { StyloraMember(MemberSlot<T, Line>{}); };

// Lines of T holding a described member, in order.
template <typename T>
inline constexpr auto kLines = []<int... I>(std::integer_sequence<int, I...>) {
    constexpr int first = T::kStyloraFirstLine + 1;
    std::array<int, (0 + ... + int{HasMemberAt<T, first + I>})> lines{};
    std::size_t k = 0;
    ((HasMemberAt<T, first + I> ? void(lines[k++] = first + I) : void()), ...);
    return lines;
}(std::make_integer_sequence<int, kMemberSpan>{});

template <typename T, typename F, std::size_t... K>
constexpr void Visit(F& visit, std::index_sequence<K...>) {
    (visit(StyloraMember(MemberSlot<T, kLines<T>[K]>{})), ...);
}
}  // namespace described

// Calls visit(Member<&T::m, Option>{"m"}) for each member T itself describes.
template <typename T, typename Visit>
constexpr void ForEachMember(Visit&& visit) {
    described::Visit<T>(visit, std::make_index_sequence<described::kLines<T>.size()>{});
}

}  // namespace stylora

// Opens the described members of Name (a record or a base class).
#define STYLORA_DESCRIBED(Name)     \
    using StyloraSelf = Name;       \
    static constexpr int kStyloraFirstLine = __LINE__;

// Declares a described member: STYLORA_FIELD(Type, name[, option]) = init;
#define STYLORA_FIELD(Type, name, ...)                                                                          \
    friend constexpr auto StyloraMember(::stylora::MemberSlot<StyloraSelf, __LINE__>) {                        \
        return ::stylora::Member<&StyloraSelf::name __VA_OPT__(, __VA_ARGS__)>{#name};                          \
    }                                                                                                          \
    static_assert(__LINE__ > kStyloraFirstLine && __LINE__ - kStyloraFirstLine <= ::stylora::kMemberSpan,     \
                  "a described member belongs within kMemberSpan lines below its class's opening macro");     \
    Type name

/*
 * Keeps a set of names as described string fields and has no behaviour of its own. The field
 * declarations here go with the STYLORA_FIELD_TABLE line in the .cpp file.
 */
#pragma once
#include <string>

#include "platform/Component.h"

namespace stylora {

// The animation names an actor plays, set on the scene object.
class SpineAction : public Component {
    STYLORA_COMPONENT(SpineAction)
    STYLORA_FIELDS(SpineAction)
public:
    // The member's name and its default text are separate: renaming the member leaves the string
    // as it was, here and in the fields below.
    STYLORA_FIELD(std::string, Idle) = "Idle";
    STYLORA_FIELD(std::string, Dance1) = "Dance1";
    STYLORA_FIELD(std::string, Dance2) = "Dance2";
    STYLORA_FIELD(std::string, Dance3) = "Dance3";
    STYLORA_FIELD(std::string, Lose) = "Lose";
    STYLORA_FIELD(std::string, Win) = "Win";
    STYLORA_FIELD(std::string, Bar1) = "Bar1";
    STYLORA_FIELD(std::string, Bar2) = "Bar2";
    STYLORA_FIELD(std::string, Beach1) = "Beach1";
    STYLORA_FIELD(std::string, Beach2) = "Beach2";
    STYLORA_FIELD(std::string, Party1) = "Party1";
    STYLORA_FIELD(std::string, Party2) = "Party2";
    STYLORA_FIELD(std::string, School1) = "School1";
    STYLORA_FIELD(std::string, School2) = "School2";
};

}  // namespace stylora

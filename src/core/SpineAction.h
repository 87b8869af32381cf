#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/FieldList.h"

namespace stylora {

// The animation names an actor plays, set on the scene object.
class SpineAction : public Component {
    STYLORA_COMPONENT(SpineAction)
public:
    std::string Idle = "Idle";
    std::string Dance1 = "Dance1";
    std::string Dance2 = "Dance2";
    std::string Dance3 = "Dance3";
    std::string Lose = "Lose";
    std::string Win = "Win";
    std::string Bar1 = "Bar1";
    std::string Bar2 = "Bar2";
    std::string Beach1 = "Beach1";
    std::string Beach2 = "Beach2";
    std::string Party1 = "Party1";
    std::string Party2 = "Party2";
    std::string School1 = "School1";
    std::string School2 = "School2";

    void Fields(FieldList& f) override {
        f.Value("Idle", Idle);
        f.Value("Dance1", Dance1);
        f.Value("Dance2", Dance2);
        f.Value("Dance3", Dance3);
        f.Value("Lose", Lose);
        f.Value("Win", Win);
        f.Value("Bar1", Bar1);
        f.Value("Bar2", Bar2);
        f.Value("Beach1", Beach1);
        f.Value("Beach2", Beach2);
        f.Value("Party1", Party1);
        f.Value("Party2", Party2);
        f.Value("School1", School1);
        f.Value("School2", School2);
    }
};

}  // namespace stylora

/*
 * These tests cover the table that describes a component's fields, and the lookups that read a
 * live object through it: which references are missing, the object behind a field and its value as
 * text. A field declared with the macro becomes both a member and a table entry. The tables are
 * built after the classes, and a derived class lists its base's fields first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/FieldList.h"
#include "platform/ui/Text.h"
#include "support/Harness.h"

namespace stylora {
namespace {

// A described base and a component built on it, as the screens are.
class PanelBase : public Component {
    STYLORA_FIELDS(PanelBase)
public:
    STYLORA_FIELD(SceneObject*, frame) = nullptr;
    // A plain member gets no table entry, so Find returns null for it.
    int notDescribed = 0;
};

class Panel : public PanelBase {
    STYLORA_COMPONENT(Panel)
    STYLORA_FIELDS(Panel, PanelBase)
public:
    STYLORA_FIELD(bool, compact) = false;
    STYLORA_FIELD(std::vector<Text*>, labels);
    // The condition is asked of the object itself at each check, so the same panel may need a
    // title now and not later.
    STYLORA_FIELD(Text*, title, OptionalFieldWhen<&Panel::IsCompact>) = nullptr;
    STYLORA_FIELD(SceneObject*, badge, OptionalField) = nullptr;
    STYLORA_FIELD(float, speed) = 1.5f;

private:
    bool IsCompact() const { return compact; }
};

STYLORA_FIELD_TABLE(PanelBase)
STYLORA_FIELD_TABLE(Panel)

TEST(FieldTable, TheDeclarationsInOrderBaseFirst) {
    std::vector<std::string> names;
    for (const FieldInfo& f : kFieldTable<Panel>) names.emplace_back(f.name);
    EXPECT_EQ(names, (std::vector<std::string>{"frame", "compact", "labels", "title", "badge", "speed"}));
    // Positions count the base's fields too: frame is 0, so labels is 2.
    EXPECT_EQ(kFieldTable<Panel>[2].kind, FieldKind::ComponentList);
    EXPECT_EQ(kFieldTable<Panel>[5].kind, FieldKind::Float);
}

TEST(FieldTable, WiringChecksTapsAndTheInspectorReadTheMembers) {
    test::Harness h;
    SceneObject* o = h.engine().CreateObject("Panel");
    Panel* panel = o->AddComponent<Panel>();
    Text* label = h.engine().CreateObject("Label", o)->AddComponent<Text>();
    panel->labels = {label, nullptr};
    // A list is checked entry by entry and a gap is named with its index. The badge is empty as
    // well but optional, so it is not reported.
    EXPECT_EQ(FieldList::Missing(*panel), (std::vector<std::string>{"frame", "labels[1]", "title"}));

    panel->compact = true;  // a compact panel has no title
    panel->frame = o;
    // Removing the null entry mends the list; a shorter list is no gap.
    panel->labels.pop_back();
    EXPECT_TRUE(FieldList::Missing(*panel).empty());

    const FieldInfo* labels = FieldList::Find(*panel, "labels");
    ASSERT_NE(labels, nullptr);
    // For a list this gives the object of an entry, here the one label left.
    EXPECT_EQ(FieldList::ObjectOf(*panel, *labels), label->object());
    EXPECT_EQ(FieldList::Find(*panel, "notDescribed"), nullptr);
    EXPECT_EQ(FieldList::ValueText(*panel, *FieldList::Find(*panel, "speed")), "1.500");
    EXPECT_EQ(FieldList::ValueText(*panel, *FieldList::Find(*panel, "badge")), "(none)");
    EXPECT_EQ(FieldList::ValueText(*panel, *labels), "[1 entries]");
}

}  // namespace
}  // namespace stylora

// The design data: every control once, the focus order, the stacking order and the window.
#include "form/frmdelvano.h"
#include "platform/text/typesetter.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// Each test gets a fresh form; members are built in declaration order, so the clock and typesetter
// exist before the form that takes them.
class DesignTest : public ::testing::Test {
protected:
    platform::VirtualClock clock;
    platform::Typesetter typesetter;
    form::Frmdelvano form { clock, typesetter };
};

// Counts controls whose variant holds a Kind pointer; each control sits under exactly one
// alternative, so the six counts in the next test, 20 + 4 + 26 + 83 + 1 + 3, add up to the 137
// controls.
template<typename Kind>
int count_of(const form::Frmdelvano& form)
{
    int count = 0;
    for (auto const& ref : form.controls())
        count += std::holds_alternative<Kind*>(ref) ? 1 : 0;
    return count;
}

TEST_F(DesignTest, HoldsEveryControlOnceUnderItsOwnName)
{
    EXPECT_EQ(form.controls().size(), 137U);
    EXPECT_EQ(count_of<platform::CommandButton>(form), 20);
    EXPECT_EQ(count_of<platform::Timer>(form), 4);
    EXPECT_EQ(count_of<platform::Label>(form), 26);
    EXPECT_EQ(count_of<platform::Image>(form), 83);
    EXPECT_EQ(count_of<platform::Shape>(form), 1);
    EXPECT_EQ(count_of<platform::Line>(form), 3);

    std::set<std::string> names;
    for (auto const& ref : form.controls())
        names.insert(std::visit([](auto* control) { return control->name(); }, ref));
    // As many distinct names as controls means no two controls share a name, array members
    // included, such as "Command1(0)".
    EXPECT_EQ(names.size(), 137U);
    for (auto const* name : { "Command1(0)", "Command1(10)", "Command10", "Image6(22)", "Image8(15)", "Image9(14)",
             "Label5(6)", "Label6(12)", "Label8", "Timer4", "Line3", "Shape1", "Image4", "Image7" })
        EXPECT_TRUE(names.contains(name)) << name;
}

TEST_F(DesignTest, TabIndexesZeroToFortyFiveAreEachHeldOnce)
{
    std::map<int, std::string> holders;
    for (auto const& ref : form.controls()) {
        std::visit(
            [&](auto* control) {
                // The requires-expression keeps only kinds with a tab_index member and drops the
                // rest at compile time, so controls without one are not counted.
                if constexpr (requires { control->tab_index(); }) {
                    auto const [place, added] = holders.emplace(control->tab_index(), control->name());
                    EXPECT_TRUE(added) << control->name() << " shares TabIndex " << control->tab_index();
                }
            },
            ref);
    }
    // 46 distinct indexes from 0 to 45 leave no room for a gap.
    ASSERT_EQ(holders.size(), 46U);
    EXPECT_EQ(holders.begin()->first, 0);
    EXPECT_EQ(holders.rbegin()->first, 45);
    // The aiming column counts down: Command1(10) holds index 0 and Command1(0) index 10.
    EXPECT_EQ(holders[0], "Command1(10)");
    EXPECT_EQ(holders[10], "Command1(0)");
    EXPECT_EQ(holders[44], "Command3");
    EXPECT_EQ(holders[45], "Command10");
}

TEST_F(DesignTest, StackingOrderHoldsAllOneHundredThirteenPlacesOnce)
{
    auto const& bottom_first = form.stacking_order();
    ASSERT_EQ(bottom_first.size(), 113U);
    std::set<const platform::VisualControl*> distinct(bottom_first.begin(), bottom_first.end());
    EXPECT_EQ(distinct.size(), 113U);

    // stacking_order is bottom first, so top place 1 is the last entry, index 112, and place 113
    // is index 0.
    auto const place = [&](int top_first_place) { return bottom_first[113 - top_first_place]->name(); };
    struct Probe {
        int place;
        const char* control;
    };
    // clang-format off
    for (auto const& probe : std::initializer_list<Probe> { { 1, "Image5(0)" }, { 2, "Image1(0)" }, { 3, "Image8(0)" },
             { 4, "Image9(14)" }, { 18, "Image9(0)" }, { 27, "Image7" }, { 32, "Label5(0)" }, { 33, "Image4" },
             { 36, "Image6(22)" }, { 58, "Image6(0)" }, { 59, "Line3" }, { 64, "Label6(12)" }, { 76, "Label6(0)" },
             { 97, "Label1" }, { 99, "Image3(10)" }, { 100, "Image3(12)" }, { 101, "Image3(11)" }, { 103, "Image2(1)" },
             { 112, "Image8(11)" }, { 113, "Shape1" } }) {
        // clang-format on
        EXPECT_EQ(place(probe.place), probe.control) << "place " << probe.place;
    }
}

TEST_F(DesignTest, WindowIsTheFixedGardenForm)
{
    EXPECT_EQ(form.name(), "frmdelvano");
    EXPECT_EQ(form.client_size(), (platform::PixelSize { 1020, 679 }));
    EXPECT_EQ(form.back_color(), platform::kWindowBackground);
    EXPECT_EQ(form.picture().design_holder(), "frmdelvano");
    EXPECT_FALSE(form.caption().empty());
}

TEST_F(DesignTest, AimingColumnStandsAtTheRightEdge)
{
    for (int i = 0; i <= 10; ++i) {
        SCOPED_TRACE(i);
        auto const& button = form.Command1[i];
        EXPECT_EQ(button.caption(), std::to_string(i));
        EXPECT_EQ(button.left(), 14500);
        // Button i sits 500 units above button i - 1, from 7000 for Command1(0) up to 2000 for
        // Command1(10), all at left 14500; only Command1(10) has the other back colour.
        EXPECT_EQ(button.top(), 7000 - 500 * i);
        EXPECT_EQ(button.tab_index(), 10 - i);
        EXPECT_EQ(button.back_color(), i == 10 ? 0x0000FF00U : 0x00004000U);
        EXPECT_EQ(button.style(), platform::ButtonStyle::Graphical);
        EXPECT_TRUE(button.is_visible());
    }
    for (auto* hidden : { &form.Command2, &form.Command4, &form.Command5, &form.Command6, &form.Command7,
             &form.Command8, &form.Command9 })
        EXPECT_FALSE(hidden->is_visible()) << hidden->name();
}

TEST_F(DesignTest, HoldersStartWithTheirDesignValues)
{
    EXPECT_EQ(form.Label7.caption(), "1");
    EXPECT_EQ(form.Label1.caption(), "0");
    EXPECT_EQ(form.Label4.caption(), "0");
    EXPECT_EQ(form.Label5[1].caption(), "5");
    EXPECT_EQ(form.Label2.back_color(), 0x0000C000U);
    EXPECT_EQ(form.Label3.back_color(), 0x00004000U);
    EXPECT_EQ(form.Label5[0].caption(), "ما عدد الزهور وسط الحديقة");
    EXPECT_EQ(form.Timer1.interval(), 0);
    EXPECT_EQ(form.Timer2.interval(), 200);
    EXPECT_EQ(form.Timer3.interval(), 40);
    EXPECT_EQ(form.Timer4.interval(), 100);
    // Only the first five flower slots start visible.
    for (int i = 0; i <= 9; ++i)
        EXPECT_EQ(form.Image5[i].is_visible(), i < 5) << i;
}

}

// What the front end paints again after an entry point: the areas of elements whose look
// changed, where they were and where they are; nothing for what nobody sees.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/form_changes.h"

namespace np {
namespace {

// One parameterized case: a name for the generated test, a change applied after the snapshot, and
// the areas that change should give, in the order Take reports them.
struct ChangeCase {
  const char* name;
  std::function<void(Form&)> change;
  std::function<std::vector<Area>(const Form&)> expected;
};

// Builds an Area from left, top, width and height, in the same units as the element fields.
Area At(double left, double top, double width, double height) { return {left, top, width, height}; }

// Writing a caption equal to the current one reports nothing, so changes are found by comparing
// values, not by noticing writes. A hidden element, a picture in a hidden holder or a timer
// setting gives no area.
std::vector<ChangeCase> Cases() {
  return {
      {"Nothing", [](Form&) {}, [](const Form&) { return std::vector<Area>{}; }},
      {"SameCaptionWrittenAgain", [](Form& f) { f.Command2->caption = std::string("始めから"); },
       [](const Form&) { return std::vector<Area>{}; }},
      {"CaptionOfAShownButton", [](Form& f) { f.Command2->caption = "x"; },
       [](const Form&) { return std::vector<Area>{At(360, 5280, 1575, 375)}; }},
      {"ColourOfALetter",
       [](Form& f) {
         // Label12[3] lies at 360 + 720 × 3 = 2520, the letters of this row being 720 apart.
         f.Label12[3]->foreColor = {1, 2, 3};
       },
       [](const Form&) { return std::vector<Area>{At(360 + 720 * 3, 3960, 855, 735)}; }},
      {"MovedLetter", [](Form& f) { f.Label12[0]->top = 100; },
       [](const Form&) {
         // A move reports the old area first and then the new one, with the same 855 by 735 size.
         return std::vector<Area>{At(360, 3960, 855, 735), At(360, 100, 855, 735)};
       }},
      {"HiddenButton", [](Form& f) { f.Command3->visible = false; },
       [](const Form&) { return std::vector<Area>{At(2280, 5280, 1575, 375)}; }},
      {"CaptionOfAHiddenLabel", [](Form& f) { f.Label11->caption = "x"; },
       [](const Form&) { return std::vector<Area>{}; }},
      {"PictureOfAHolderInTheHiddenStore",
       [](Form& f) {
         // The holder lies in a hidden container, so a new picture there paints nothing again.
         SetPicture(*f.PicStory[0], Picture{"a.bmp", "cg/a.bmp", 10, 10});
       },
       [](const Form&) { return std::vector<Area>{}; }},
      {"TimerSetting", [](Form& f) { f.Timer1->interval = 30; },
       [](const Form&) { return std::vector<Area>{}; }},
  };
}

class FormChangesTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(FormChangesTest, GivesTheAreasThatLookDifferent) {
  // Pic1 must be hidden before the snapshot so that the starting state is the title screen.
  Form f;
  // The screens as a new game shows its title: the play screen lies hidden.
  f.Pic1->visible = false;
  // FormChanges records the look of the form here. Take returns what differs since that record and
  // then moves the record up, which the second Take checks by finding nothing.
  FormChanges changes(f);
  GetParam().change(f);
  EXPECT_EQ(changes.Take(), GetParam().expected(f));
  EXPECT_TRUE(changes.Take().empty());
}

// The generator uses each case's name as the test name, so names must be unique and made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, FormChangesTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Showing a container reports its own area and the area of each shown element inside it, while
// hiding PicTitle reports PicTitle's area.
TEST(FormChangesTest, ShownContainerBringsItsShownChildrenAndNotTheHiddenOnes) {
  Form f;
  f.Pic1->visible = false;
  FormChanges changes(f);
  f.PicTitle->visible = false;
  f.Pic1->visible = true;
  const std::vector<Area> areas = changes.Take();
  // Matches by exact area equality, so the order of the reported areas does not matter here.
  auto has = [&](const Element& e) {
    return std::find(areas.begin(), areas.end(), AreaOf(e)) != areas.end();
  };
  EXPECT_TRUE(has(*f.PicTitle));
  EXPECT_TRUE(has(*f.Pic1));
  EXPECT_TRUE(has(*f.Panel[0]));
  EXPECT_TRUE(has(*f.Label1[19]));
  EXPECT_FALSE(has(*f.PicM));  // hidden itself
}

}  // namespace
}  // namespace np

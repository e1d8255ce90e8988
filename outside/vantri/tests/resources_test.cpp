// The layout of templates made by the builder, and the checks of the resource table.
#include <gtest/gtest.h>

#include "template_builder.h"

using namespace vantri;

TEST(TemplateBuilder, PlacesRowsBelowEachOtherAndCentresTheButtons) {
  DialogTemplate built = TemplateBuilder(900, "Test", 1)
                             .field(901, ControlKind::entryField, "Name:", 10)
                             .buttons({{502, "OK", true}, {503, "Cancel"}})
                             .build();
  // The field adds a label and an entry field, and the two buttons follow: four controls.
  ASSERT_EQ(built.controls.size(), 4u);
  const Rect label = built.controls[0].rect, field = built.controls[1].rect;
  const Rect ok = built.controls[2].rect, cancel = built.controls[3].rect;
  // The field sits in the first row, 10 from the top and 22 high.
  EXPECT_EQ(field, (Rect{148, 10, 390, 32}));
  EXPECT_LT(label.right, field.left);
  // Two 84-pixel buttons with an 8-pixel gap centred in 400: (400 - 176) / 2 = 112.
  EXPECT_EQ(ok.left - 0, (400 - (2 * 84 + 8)) / 2);
  EXPECT_EQ(cancel.left, ok.right + 8);
  // The button row starts 4 below the end of the 28-pixel field row.
  EXPECT_EQ(ok.top, 10 + 28 + 4);
  // The dialog is 400 wide and ends 10 below the buttons.
  EXPECT_EQ(built.size, (Size{400, ok.bottom + 10}));
}

TEST(TemplateBuilder, LaysOutAgainForTheRoomTheTextsNeedAndGivesHiddenBoxesNoRow) {
  DialogTemplate laid = TemplateBuilder(900, "Test", 1)
                            .field(901, ControlKind::entryField, "Name:", 10)
                            .checkBoxes({{902, "a"}, {903, "b"}, {904, "c"}})
                            .text(905, "line")
                            .buttons({{502, "OK", true}, {503, "Cancel"}})
                            .build();
  // A copy of the fixed layout, for comparison after the second layout.
  const DialogTemplate fixed = laid;
  // The label wants 200 pixels and 30 in height, box 903 is hidden, OK wants 100 pixels.
  laid.layout(laid, [](size_t index) -> std::optional<Size> {
    switch (index) {
      case 0: return Size{200, 30};
      case 3: return std::nullopt;
      case 6: return Size{100, 20};
      default: return Size{};
    }
  });
  ASSERT_EQ(laid.controls.size(), fixed.controls.size());
  const Rect label = laid.controls[0].rect, field = laid.controls[1].rect;
  // The label keeps the 10-pixel margin, takes its measured 200 by 30, and pushes the field to
  // 218.
  EXPECT_EQ(label, (Rect{10, 13, 210, 43}));
  EXPECT_EQ(field, (Rect{218, 10, 218 + 242, 32}));
  EXPECT_EQ(laid.size.width, 218 + 242 + 10);
  const Rect a = laid.controls[2].rect, c = laid.controls[4].rect;
  // The taller label makes the first row 33 high, so the boxes start at 10 + 33 + 6.
  EXPECT_EQ(a.top, 10 + 33 + 6);
  EXPECT_EQ(c.top, a.top) << "c takes the place of the hidden b";
  EXPECT_GT(c.left, a.left);
  // The text follows the single 24-pixel box row with a 4-pixel gap.
  EXPECT_EQ(laid.controls[5].rect.top, a.top + 24 + 4) << "one row of boxes";
  const Rect ok = laid.controls[6].rect, cancel = laid.controls[7].rect;
  EXPECT_EQ(ok.width(), 100);
  // Cancel is widened to OK's 100, so both buttons share the widest width.
  EXPECT_EQ(cancel.width(), 100);
  // The width is 470, so (470 - 208) / 2 = 131.
  EXPECT_EQ(ok.left, (laid.size.width - (2 * 100 + 8)) / 2);
  EXPECT_EQ(laid.size.height, ok.bottom + 10);
  // Nothing measured: the fixed layout again.
  laid.layout(laid, nullptr);
  for (size_t i = 0; i < fixed.controls.size(); ++i) EXPECT_EQ(laid.controls[i].rect, fixed.controls[i].rect) << i;
  EXPECT_EQ(laid.size, fixed.size);
}

TEST(Resources, RefuseTakenIdsAndNameMissingOnes) {
  Resources resources;
  resources.add(TemplateBuilder(7, "A").build());
  // A second template with a taken id is refused.
  EXPECT_THROW(resources.add(TemplateBuilder(7, "B").build()), ResourceError);
  DialogTemplate twice = TemplateBuilder(8, "C").text(20, "x").text(20, "y").build();
  // Two controls with the same id in one template are refused when the template is added.
  EXPECT_THROW(resources.add(twice), ResourceError);
  resources.addString(1, "one");
  EXPECT_THROW(resources.addString(1, "again"), ResourceError);
  try {
    resources.dialogTemplate(99);
    FAIL();
  } catch (const ResourceError& error) {
    EXPECT_STREQ(error.what(), "there is no dialog template 99");
  }
  // A missing string gives null, and stringOr gives the fallback, whereas a missing template
  // throws.
  EXPECT_EQ(resources.string(2), nullptr);
  EXPECT_EQ(resources.stringOr(2, "fallback"), "fallback");
}

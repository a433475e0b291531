// SPDX-License-Identifier: GPL-3.0-or-later
// The graph page as a user drives it: the matrix and the node count typed, the
// node numbers chosen with the up-down arrows and keys, the results asked for
// with the buttons and with Enter.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "workbench/pages/tests/page_fixture.h"

namespace {

using mfc::testing::Click;
using mfc::testing::ItemText;
using mfc::testing::PressKey;
using mfc::testing::TypeText;

constexpr int kGraphPageIndex = 8;

class GraphPageTest : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    page_ = ShowPage(ID_SHOW_GRAPH, kGraphPageIndex);
  }

  CWnd* Item(int id) const { return page_->GetDlgItem(id); }
  CString Text(int id) const { return ItemText(page_, id); }

  // Types over whatever the field holds.
  void Type(int id, const char* text) const {
    Item(id)->SetFocus();
    Item(id)->SendMessage(EM_SETSEL, 0, -1);
    TypeText(text);
  }
  // Types the matrix a row a line, each line ended with Enter.
  void TypeMatrix(std::initializer_list<const char*> rows) const {
    Type(IDC_GRAPH_MATRIX, "");
    Item(IDC_GRAPH_MATRIX)->SendMessage(WM_CLEAR);
    for (const char* row : rows) {
      TypeText(row);
      PressKey(VK_RETURN);
    }
  }
  // The matrix, then its node count, whose change reads the whole page.
  void TypeGraph(const char* nodes, std::initializer_list<const char*> rows) const {
    TypeMatrix(rows);
    Type(IDC_GRAPH_NODES, nodes);
  }

  // Clicks the upper or the lower arrow of an up-down control `times` times.
  void ClickArrow(int spin_id, bool up, int times = 1) const {
    CWnd* spin = Item(spin_id);
    CRect client;
    spin->GetClientRect(&client);
    CPoint at(client.Width() / 2, up ? 2 : client.Height() - 3);
    for (int i = 0; i < times; ++i) Click(spin, at);
  }
  std::pair<int, int> Range(int spin_id) const {
    int lower = 0, upper = 0;
    static_cast<CSpinButtonCtrl*>(Item(spin_id))->GetRange(lower, upper);
    return {lower, upper};
  }

  CDialog* page_ = nullptr;
  mfc::testing::MessageBoxRecorder boxes_;
};

TEST_F(GraphPageTest, StartsWithZeroesAndEachNodeFieldAsItsUpDownsBuddy) {
  const std::pair<int, int> choosers[] = {{IDC_GRAPH_FROM_SPIN, IDC_GRAPH_FROM},
                                          {IDC_GRAPH_TO_SPIN, IDC_GRAPH_TO},
                                          {IDC_GRAPH_TARGET_SPIN, IDC_GRAPH_TARGET}};
  for (auto [spin, edit] : choosers) {
    EXPECT_EQ(static_cast<CSpinButtonCtrl*>(Item(spin))->GetBuddy(), Item(edit));
    EXPECT_EQ(Text(edit), "0");
    // The range is the control's own until the node count changes.
    EXPECT_EQ(Range(spin), std::make_pair(100, 0));
  }
  for (int id : {IDC_GRAPH_NODES, IDC_GRAPH_PATH_LENGTH, IDC_GRAPH_CRITICAL_LENGTH})
    EXPECT_EQ(Text(id), "0") << id;
  for (int id : {IDC_GRAPH_MATRIX, IDC_GRAPH_PATH, IDC_GRAPH_TREE}) EXPECT_EQ(Text(id), "") << id;
  EXPECT_FALSE(Item(IDC_GRAPH_SPARE)->IsWindowVisible());
  EXPECT_EQ(Text(IDC_GRAPH_SPARE), "");
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(GraphPageTest, ShortestPathOfTheThreeNodeExampleBothWays) {
  TypeGraph("3", {"0 1 4", "1 0 2", "4 2 0"});
  ClickArrow(IDC_GRAPH_TO_SPIN, true, 2);
  EXPECT_EQ(Text(IDC_GRAPH_TO), "2");
  Click(Item(IDC_GRAPH_SHORTEST_PATH));
  EXPECT_EQ(Text(IDC_GRAPH_PATH_LENGTH), "3");
  EXPECT_EQ(Text(IDC_GRAPH_PATH), "0→1→2");

  // An arrow click leaves the focus in its node field, where Enter asks again.
  ClickArrow(IDC_GRAPH_FROM_SPIN, true, 2);
  EXPECT_EQ(mfc::testing::FocusId(), IDC_GRAPH_FROM);
  PressKey(VK_RETURN);
  EXPECT_EQ(Text(IDC_GRAPH_FROM), "2");
  EXPECT_EQ(Text(IDC_GRAPH_PATH_LENGTH), "-1");
  EXPECT_EQ(Text(IDC_GRAPH_PATH), "它们是同一点");
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(GraphPageTest, TwoNodesWithoutAnEdgeAreNotConnected) {
  TypeGraph("2", {"0 0", "0 0"});
  Item(IDC_GRAPH_TO)->SetFocus();
  PressKey(VK_UP);
  EXPECT_EQ(Text(IDC_GRAPH_TO), "1");
  PressKey(VK_RETURN);
  EXPECT_EQ(Text(IDC_GRAPH_PATH_LENGTH), "-1");
  EXPECT_EQ(Text(IDC_GRAPH_PATH), "这两点不连通");
}

TEST_F(GraphPageTest, CriticalPathAndSpanningTreeAppearInTheirFields) {
  TypeGraph("4", {"0 3 2 0", "0 0 0 4", "0 0 0 6", "0 0 0 0"});
  ClickArrow(IDC_GRAPH_TARGET_SPIN, true, 3);
  PressKey(VK_RETURN);  // in the target field, where the click left the focus
  EXPECT_EQ(Text(IDC_GRAPH_CRITICAL_LENGTH), "8");

  TypeGraph("3", {"0 1 4", "1 0 2", "4 2 0"});
  Click(Item(IDC_GRAPH_SPANNING_TREE));
  EXPECT_EQ(Text(IDC_GRAPH_TREE), "0,1,0,\r\n1,0,2,\r\n0,2,0");
  // Node 3 is no node of three, so the critical path of the new graph is refused.
  Click(Item(IDC_GRAPH_CRITICAL_PATH));
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].text, "结点号必须在0到结点数减1之间。");
  EXPECT_EQ(Text(IDC_GRAPH_CRITICAL_LENGTH), "8");
}

// A weight too large for a double reads as infinite, and so is a path through
// it. The length fields show that, and the next action reads them back without
// a number prompt, so it reads the node fields exchanged after them as well.
TEST_F(GraphPageTest, AnInfiniteLengthIsShownAndReadBackWithoutAPrompt) {
  TypeGraph("2", {"0 1e999", "0 0"});
  ClickArrow(IDC_GRAPH_TARGET_SPIN, true);
  Click(Item(IDC_GRAPH_CRITICAL_PATH));
  EXPECT_EQ(Text(IDC_GRAPH_CRITICAL_LENGTH), "1.#INF");

  ClickArrow(IDC_GRAPH_TO_SPIN, true);
  Click(Item(IDC_GRAPH_SHORTEST_PATH));
  EXPECT_EQ(Text(IDC_GRAPH_PATH), "这两点不连通");
  TypeGraph("2", {"0 -1e999", "0 0"});
  Click(Item(IDC_GRAPH_SHORTEST_PATH));
  EXPECT_EQ(Text(IDC_GRAPH_PATH_LENGTH), "-1.#INF");
  EXPECT_EQ(Text(IDC_GRAPH_PATH), "0→1");

  ClickArrow(IDC_GRAPH_FROM_SPIN, true);
  Click(Item(IDC_GRAPH_SHORTEST_PATH));
  EXPECT_EQ(Text(IDC_GRAPH_PATH), "它们是同一点");
  EXPECT_TRUE(boxes_.shown.empty());
}

// Each refusal is one message box captioned with the program's title, and the
// results shown before stay.
TEST_F(GraphPageTest, WrongInputIsRefusedWithThePagesMessages) {
  TypeGraph("2", {"0 5", "5 0"});
  ClickArrow(IDC_GRAPH_TO_SPIN, true);
  Click(Item(IDC_GRAPH_SHORTEST_PATH));
  Click(Item(IDC_GRAPH_SPANNING_TREE));
  ASSERT_EQ(Text(IDC_GRAPH_PATH), "0→1");
  ASSERT_EQ(Text(IDC_GRAPH_TREE), "0,5,\r\n5,0");
  ASSERT_TRUE(boxes_.shown.empty());

  struct Case {
    const char* nodes;
    std::initializer_list<const char*> rows;
    int button;
    const char* message;
  };
  const Case cases[] = {
      {"3",
       {"0 1 4", "1 0 2", "4 2"},
       IDC_GRAPH_SHORTEST_PATH,
       "邻接矩阵输入错误，元素个数不正确。"},
      {"3", {"0 1 4", "1 0 2", "4 2"}, IDC_GRAPH_CRITICAL_PATH, "图的邻接矩阵输入不正确。"},
      {"3", {"0 1 4", "1 0 2", "4 2"}, IDC_GRAPH_SPANNING_TREE, "图的邻接矩阵输入不正确。"},
      {"2", {}, IDC_GRAPH_SHORTEST_PATH, "请输入矩阵与结点数。"},
      {"2", {}, IDC_GRAPH_CRITICAL_PATH, "图的邻接矩阵输入不正确。"},
      {"0", {"0"}, IDC_GRAPH_CRITICAL_PATH, "请输入结点数。"},
      {"0", {"0"}, IDC_GRAPH_SPANNING_TREE, "请输入结点数。"},
      {"51", {"0"}, IDC_GRAPH_SHORTEST_PATH, "结点数必须在1到50之间。"},
      {"3",
       {"0 1 0", "1 0 0", "0 0 0"},
       IDC_GRAPH_SPANNING_TREE,
       "图不连通，有的结点无法连入生成树，求不出最小生成树。"},
  };
  for (const Case& c : cases) {
    boxes_.shown.clear();
    TypeGraph(c.nodes, c.rows);
    Click(Item(c.button));
    ASSERT_EQ(boxes_.shown.size(), 1u) << c.message;
    EXPECT_EQ(boxes_.shown[0].text, c.message);
    EXPECT_EQ(boxes_.shown[0].caption, "Mathloom");
    EXPECT_EQ(boxes_.shown[0].type & MB_TYPEMASK, static_cast<UINT>(MB_OK));
    EXPECT_EQ(Text(IDC_GRAPH_PATH_LENGTH), "5") << c.message;
    EXPECT_EQ(Text(IDC_GRAPH_PATH), "0→1") << c.message;
    EXPECT_EQ(Text(IDC_GRAPH_CRITICAL_LENGTH), "0") << c.message;
    EXPECT_EQ(Text(IDC_GRAPH_TREE), "0,5,\r\n5,0") << c.message;
  }
}

TEST_F(GraphPageTest, EveryUpDownRunsFromZeroToOneBelowTheNodeCount) {
  Type(IDC_GRAPH_NODES, "4");
  for (auto [spin, edit] :
       {std::pair{IDC_GRAPH_FROM_SPIN, IDC_GRAPH_FROM}, std::pair{IDC_GRAPH_TO_SPIN, IDC_GRAPH_TO},
        std::pair{IDC_GRAPH_TARGET_SPIN, IDC_GRAPH_TARGET}}) {
    EXPECT_EQ(Range(spin), std::make_pair(0, 3));
    ClickArrow(spin, true, 5);
    EXPECT_EQ(Text(edit), "3");
    ClickArrow(spin, false);
    EXPECT_EQ(Text(edit), "2");
    Item(edit)->SetFocus();
    for (int i = 0; i < 4; ++i) PressKey(VK_DOWN);
    EXPECT_EQ(Text(edit), "0");
  }
  // A lower count leaves a chosen node as it is; the next step brings it back.
  ClickArrow(IDC_GRAPH_TO_SPIN, true, 3);
  Type(IDC_GRAPH_NODES, "2");
  EXPECT_EQ(Range(IDC_GRAPH_TO_SPIN), std::make_pair(0, 1));
  EXPECT_EQ(Text(IDC_GRAPH_TO), "3");
  ClickArrow(IDC_GRAPH_TO_SPIN, false);
  EXPECT_EQ(Text(IDC_GRAPH_TO), "1");
  EXPECT_TRUE(boxes_.shown.empty());
}

// Every change of the count is read at once: emptying it shows the integer
// prompt right away, once, and the ranges keep following the count read last.
TEST_F(GraphPageTest, ACountEmptiedByBackspaceShowsTheIntegerPromptOnce) {
  TypeGraph("3", {"0 1 4", "1 0 2", "4 2 0"});
  Item(IDC_GRAPH_NODES)->SetFocus();
  PressKey(VK_END);
  PressKey(VK_BACK);
  EXPECT_EQ(Text(IDC_GRAPH_NODES), "");
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].text, "请输入一个整数。");
  EXPECT_EQ(boxes_.shown[0].caption, "Mathloom");
  EXPECT_EQ(mfc::testing::FocusId(), IDC_GRAPH_NODES);
  EXPECT_EQ(Range(IDC_GRAPH_TO_SPIN), std::make_pair(0, 2));

  // An action reading the empty field prompts again and goes on with the count
  // and the matrix read before; it writes that count back into the field.
  Click(Item(IDC_GRAPH_SPANNING_TREE));
  ASSERT_EQ(boxes_.shown.size(), 2u);
  EXPECT_EQ(boxes_.shown[1].text, "请输入一个整数。");
  EXPECT_EQ(Text(IDC_GRAPH_NODES), "3");
  EXPECT_EQ(Text(IDC_GRAPH_TREE), "0,1,0,\r\n1,0,2,\r\n0,2,0");

  Type(IDC_GRAPH_NODES, "2");
  EXPECT_EQ(Range(IDC_GRAPH_TO_SPIN), std::make_pair(0, 1));
  EXPECT_EQ(boxes_.shown.size(), 2u);
}

TEST_F(GraphPageTest, EnterRunsTheActionOfTheFocusedControlsGroup) {
  TypeGraph("4", {"0 3 2 0", "0 0 0 4", "0 0 0 6", "0 0 0 0"});
  ClickArrow(IDC_GRAPH_TO_SPIN, true, 3);
  ClickArrow(IDC_GRAPH_TARGET_SPIN, true, 1);
  struct Case {
    int focused;
    int result;
    const char* shown;
  };
  const Case cases[] = {
      {IDC_GRAPH_CRITICAL_PATH, IDC_GRAPH_CRITICAL_LENGTH, "3"},
      {IDC_GRAPH_SHORTEST_PATH, IDC_GRAPH_PATH, "0→1→3"},
  };
  for (const Case& c : cases) {
    Item(c.focused)->SetFocus();
    PressKey(VK_RETURN);
    EXPECT_EQ(Text(c.result), c.shown) << c.focused;
  }
  // Enter in the count field or the tree is theirs: no calculation runs.
  ClickArrow(IDC_GRAPH_TARGET_SPIN, true, 2);
  for (int id : {IDC_GRAPH_NODES, IDC_GRAPH_TREE}) {
    Item(id)->SetFocus();
    PressKey(VK_RETURN);
    EXPECT_EQ(Text(IDC_GRAPH_CRITICAL_LENGTH), "3") << id;
  }
  EXPECT_TRUE(boxes_.shown.empty());
}

// A tree taller and wider than its box is shown from its start and scrolled
// to its last line by the keys and back by the wheel.
TEST_F(GraphPageTest, ALargeSpanningTreeShowsAndScrollsToItsLastLine) {
  constexpr int kNodes = 30;
  std::vector<std::string> rows(kNodes);
  std::string tree;
  for (int row = 0; row < kNodes; ++row) {
    for (int column = 0; column < kNodes; ++column) {
      const bool neighbour = column == row - 1 || column == row + 1;
      rows[row] += neighbour ? "1 " : "0 ";
      tree += neighbour ? "1," : "0,";
    }
    tree += "\r\n";
  }
  tree.resize(tree.size() - 3);  // no comma or line break after the last entry
  TypeMatrix({});
  for (const std::string& row : rows) {
    TypeText(row.c_str());
    PressKey(VK_RETURN);
  }
  Type(IDC_GRAPH_NODES, "30");
  Click(Item(IDC_GRAPH_SPANNING_TREE));
  ASSERT_EQ(Text(IDC_GRAPH_TREE), tree.c_str());

  CWnd* box = Item(IDC_GRAPH_TREE);
  const int last = mfc::testing::AccessibleTextOf(box).length - 1;
  EXPECT_TRUE(mfc::testing::AccessibleCharacterShown(box, 0));
  EXPECT_FALSE(mfc::testing::AccessibleCharacterShown(box, last));
  box->SetFocus();
  PressKey(VK_END, MK_CONTROL);
  EXPECT_TRUE(mfc::testing::AccessibleCharacterShown(box, last));
  EXPECT_FALSE(mfc::testing::AccessibleCharacterShown(box, 0));
  EXPECT_EQ(mfc::testing::AccessibleLineAt(box, last), tree.substr(tree.rfind('\n') + 1).c_str());
  PressKey(VK_HOME);
  mfc::testing::Wheel(box, -kNodes);
  EXPECT_TRUE(mfc::testing::AccessibleCharacterShown(box, 0));
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/pages/graph_page.h"

#include "workbench/actions/graph.h"
#include "workbench/pages/page_conventions.h"
#include "workbench/pages/page_events.h"
#include "workbench/pages/result_field.h"

namespace {

// The labels that lie on the page picture.
const int kLabelIds[] = {IDC_GRAPH_PROMPT,      IDC_GRAPH_SHORTEST_LABEL, IDC_GRAPH_FROM_LABEL,
                         IDC_GRAPH_TO_LABEL,    IDC_GRAPH_NODES_LABEL,    IDC_GRAPH_CRITICAL_LABEL,
                         IDC_GRAPH_TARGET_LABEL};

// The node fields and, at the same index, the up-down control that sets each.
const int kNodeEditIds[] = {IDC_GRAPH_FROM, IDC_GRAPH_TO, IDC_GRAPH_TARGET};
const int kNodeSpinIds[] = {IDC_GRAPH_FROM_SPIN, IDC_GRAPH_TO_SPIN, IDC_GRAPH_TARGET_SPIN};

}  // namespace

BEGIN_MESSAGE_MAP(CGraphPage, CDialog)
ON_BN_CLICKED(IDC_GRAPH_SHORTEST_PATH, OnShortestPath)
ON_BN_CLICKED(IDC_GRAPH_CRITICAL_PATH, OnCriticalPath)
ON_BN_CLICKED(IDC_GRAPH_SPANNING_TREE, OnMinimumSpanningTree)
ON_EN_CHANGE(IDC_GRAPH_NODES, OnNodeCountChanged)
END_MESSAGE_MAP()

CGraphPage::CGraphPage() : CDialog(IDD) {}

// Copies in both directions: UpdateData(TRUE) fills the members from the fields and
// UpdateData(FALSE) writes them back. The handlers below therefore read first, change only their
// own result members and then write, so the other fields get back what was just read from them.
void CGraphPage::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Controls(dx, kLabelIds, m_labels);
  DDX_Controls(dx, kNodeEditIds, m_nodeEdits);
  DDX_Controls(dx, kNodeSpinIds, m_nodeSpins);
  DDX_ResultNumber(dx, IDC_GRAPH_PATH_LENGTH, m_pathLength);
  DDX_Text(dx, IDC_GRAPH_PATH, m_pathText);
  DDX_Text(dx, IDC_GRAPH_NODES, m_nodeCount);
  DDX_Text(dx, IDC_GRAPH_MATRIX, m_matrixText);
  DDX_ResultNumber(dx, IDC_GRAPH_CRITICAL_LENGTH, m_criticalLength);
  DDX_Text(dx, IDC_GRAPH_SPARE, m_spareText);
  DDX_Text(dx, IDC_GRAPH_TREE, m_treeText);
  DDX_Text(dx, IDC_GRAPH_TO, m_toNode);
  DDX_Text(dx, IDC_GRAPH_TARGET, m_targetNode);
  DDX_Text(dx, IDC_GRAPH_FROM, m_fromNode);
}

BOOL CGraphPage::OnInitDialog() {
  // Must come first: the base call runs DoDataExchange, which attaches m_nodeEdits and m_nodeSpins
  // to their windows. Before that, the loop below would have no controls to work on.
  CDialog::OnInitDialog();
  // One index pairs a spin with its field, so kNodeEditIds and kNodeSpinIds must keep the same
  // order and both hold kNodeChooserCount entries. No range is set here; OnNodeCountChanged does
  // that.
  for (int i = 0; i < kNodeChooserCount; ++i) {
    m_nodeSpins[i].SetBuddy(&m_nodeEdits[i]);
    m_nodeSpins[i].SetPos(0);
  }
  // The results stand beside the buttons that fill them; the path itself
  // under the caption of its row.
  SetFieldCaptions(*this, {{IDC_GRAPH_TREE, IDC_GRAPH_SPANNING_TREE},
                           {IDC_GRAPH_PATH_LENGTH, IDC_GRAPH_SHORTEST_PATH},
                           {IDC_GRAPH_PATH, IDC_GRAPH_SHORTEST_LABEL},
                           {IDC_GRAPH_CRITICAL_LENGTH, IDC_GRAPH_CRITICAL_PATH}});
  return TRUE;
}

BOOL CGraphPage::PreTranslateMessage(MSG* msg) {
  return FilterPageKeys(*this, msg, PageKeys::kActionKeys,
                        [this](int focused) { return RunEnterAction(focused); });
}

// Runs the same handler as a click and returns true when the focused control has an action. The
// spanning-tree button is not among the cases, so it returns false like the matrix field.
bool CGraphPage::RunEnterAction(int focused_control) {
  switch (focused_control) {
    case IDC_GRAPH_SHORTEST_PATH:
    case IDC_GRAPH_FROM:
    case IDC_GRAPH_TO:
      OnShortestPath();
      return true;
    case IDC_GRAPH_CRITICAL_PATH:
    case IDC_GRAPH_TARGET:
      OnCriticalPath();
      return true;
    default:
      return false;
  }
}

// Every change of the count is read at once, so a field left empty shows the
// integer prompt while the user is still typing; the ranges then follow
// whatever count was read last.
void CGraphPage::OnNodeCountChanged() {
  UpdateData(TRUE);
  // Nodes are numbered from 0, so the highest is one below the count: a count of 5 gives the range
  // 0 to 4. SetRange takes shorts, hence the cast.
  for (CSpinButtonCtrl& spin : m_nodeSpins) spin.SetRange(0, static_cast<short>(m_nodeCount - 1));
}

// Hands the count, the matrix text and both node numbers to the action, with m_adjacencyGrid as
// the grid it works on. A refusal returns before any result member changes, so the length and
// route shown earlier stay on the page.
void CGraphPage::OnShortestPath() {
  UpdateData(TRUE);
  auto result = actions::graph::FindShortestPath(m_nodeCount, m_matrixText.str(), m_fromNode,
                                                 m_toNode, m_adjacencyGrid);
  if (result.refused) {
    AfxMessageBox(result.text.c_str());
    // The last argument says whether the action was refused. Both outcomes are reported, this one
    // only after the user has closed the message, and success only after the new results are in
    // their fields.
    NotifyPageAction(*this, IDC_GRAPH_SHORTEST_PATH, true);
    return;
  }
  m_pathLength = result.payload.length;
  m_pathText = result.payload.route.c_str();
  UpdateData(FALSE);
  NotifyPageAction(*this, IDC_GRAPH_SHORTEST_PATH, false);
}

void CGraphPage::OnCriticalPath() {
  UpdateData(TRUE);
  // Only the target node is passed; m_fromNode plays no part here. The payload is the bare length,
  // with no route beside it, so a single result field changes.
  auto result = actions::graph::FindCriticalPath(m_nodeCount, m_matrixText.str(), m_targetNode,
                                                 m_adjacencyGrid);
  if (result.refused) {
    AfxMessageBox(result.text.c_str());
    NotifyPageAction(*this, IDC_GRAPH_CRITICAL_PATH, true);
    return;
  }
  m_criticalLength = result.payload;
  UpdateData(FALSE);
  NotifyPageAction(*this, IDC_GRAPH_CRITICAL_PATH, false);
}

// Uses two grids: m_adjacencyGrid as in the other actions, and m_treeGrid for this one alone. No
// node number is passed, so the three node choosers do not affect the result.
void CGraphPage::OnMinimumSpanningTree() {
  UpdateData(TRUE);
  auto result = actions::graph::FindMinimumSpanningTree(m_nodeCount, m_matrixText.str(),
                                                        m_adjacencyGrid, m_treeGrid);
  if (result.refused) {
    AfxMessageBox(result.text.c_str());
    NotifyPageAction(*this, IDC_GRAPH_SPANNING_TREE, true);
    return;
  }
  // The same text member carries the message after a refusal and the tree matrix after success, so
  // it may go into the result field only once refused has been checked.
  m_treeText = result.text.c_str();
  UpdateData(FALSE);
  NotifyPageAction(*this, IDC_GRAPH_SPANNING_TREE, false);
}

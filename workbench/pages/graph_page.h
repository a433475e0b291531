// SPDX-License-Identifier: GPL-3.0-or-later
// CGraphPage: graph algorithms on an adjacency matrix of up to 50 nodes typed
// as text with its node count: the shortest path between two nodes (length and
// route), the critical path from the start node to a node, and a minimum
// spanning tree written back as a matrix. The three node numbers are chosen
// with up-down controls whose range follows the node count as it is typed.
// It follows the conventions every page shares (page_conventions.h).
#ifndef WORKBENCH_PAGES_GRAPH_PAGE_H
#define WORKBENCH_PAGES_GRAPH_PAGE_H

#include "platform/mfc/mfc.h"
#include "workbench/math/graph_workspace.h"
#include "workbench/pages/transparent_controls.h"
#include "workbench/resources/resource.h"

class CGraphPage : public CDialog {
 public:
  enum { IDD = IDD_GRAPH_PAGE };
  CGraphPage();

  // Each up-down control gets its node field as buddy, at position 0.
  BOOL OnInitDialog() override;
  // Escape is swallowed; Enter on the shortest-path button or its node fields
  // finds the path, on the critical-path button or its field the critical
  // path; elsewhere Enter goes to the focused control.
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

  afx_msg void OnNodeCountChanged();
  afx_msg void OnShortestPath();
  afx_msg void OnCriticalPath();
  afx_msg void OnMinimumSpanningTree();

  DECLARE_MESSAGE_MAP()

 private:
  static constexpr int kLabelCount = 7;
  static constexpr int kNodeChooserCount = 3;

  bool RunEnterAction(int focused_control);

  math::GraphGrid m_treeGrid = {};
  math::GraphGrid m_adjacencyGrid = {};
  CTransparentStatic m_labels[kLabelCount];
  CEdit m_nodeEdits[kNodeChooserCount];
  CSpinButtonCtrl m_nodeSpins[kNodeChooserCount];
  double m_pathLength = 0;
  CString m_pathText;
  int m_nodeCount = 0;
  CString m_matrixText;
  double m_criticalLength = 0;
  CString m_spareText;
  CString m_treeText;
  int m_toNode = 0;
  int m_targetNode = 0;
  int m_fromNode = 0;
};

#endif  // WORKBENCH_PAGES_GRAPH_PAGE_H

// Identifiers of Mathloom's resources, shared by mathloom.rc and the program's sources.
// The standard framework identifiers (ID_APP_ABOUT, AFX_IDS_APP_TITLE, ...) come from the
// framework's own header; only Mathloom's own identifiers live here.
#ifndef WORKBENCH_RESOURCES_RESOURCE_H_
#define WORKBENCH_RESOURCES_RESOURCE_H_

// ---------------------------------------------------------------------------------------------
// Application: document template, main menu, main icon and document string share 128.
#define IDR_MAINFRAME 128
#define IDR_MATHLOOMTYPE 129  // document-type icon

// Strings
#define IDP_SOCKETS_INIT_FAILED 104

// Tool bars and their image strips (same identifier for both)
#define IDR_TOOLBAR_PAGE1 282
#define IDR_TOOLBAR_PAGE2 283

// Page pictures
#define IDB_COVER 263
#define IDB_PAGE_BACKGROUND 294

// The hand cursor of the link control
#define IDC_HAND_CURSOR 285

// ---------------------------------------------------------------------------------------------
// Commands of the tool bar: one per page, two to switch the tool bar page.
#define ID_SHOW_CALCULATOR 32776
#define ID_SHOW_MATRIX 32778
#define ID_SHOW_DETERMINANT 32779
#define ID_SHOW_CALCULUS 32780
#define ID_SHOW_SERIES 32781
#define ID_SHOW_GRAPH 32782
#define ID_SHOW_LINEAR_SYSTEM 32784
#define ID_SHOW_STATISTICS 32785
#define ID_SHOW_CUSTOM_EXPR 32786
#define ID_SHOW_CONSTANTS 32788
#define ID_TOOLBAR_NEXT 32789
#define ID_TOOLBAR_PREV 32790
#define ID_SHOW_POLYNOMIAL 32791
#define ID_SHOW_COVER 32792
#define ID_SHOW_LOGIC 32793

// ---------------------------------------------------------------------------------------------
// Dialog templates
#define IDD_ABOUTBOX 100
#define IDD_CALCULATOR_PAGE 130
#define IDD_GRAPH_PAGE 140
#define IDD_MATRIX_PAGE 264
#define IDD_DETERMINANT_PAGE 265
#define IDD_CALCULUS_PAGE 266
#define IDD_SERIES_PAGE 1119
#define IDD_LINEAR_SYSTEM_PAGE 1120
#define IDD_STATISTICS_PAGE 1121
#define IDD_CONSTANTS_PAGE 1122
#define IDD_CUSTOM_EXPR_PAGE 1123
#define IDD_EXPR_NAME 1134
#define IDD_POLYNOMIAL_PAGE 1135
#define IDD_COVER_PAGE 1136
#define IDD_LOGIC_PAGE 1137

#endif  // WORKBENCH_RESOURCES_RESOURCE_H_

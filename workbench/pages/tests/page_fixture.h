// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program on Qt's offscreen platform, started afresh for each test,
// with the pages reached as a user reaches them: through their tool bar
// commands.
#ifndef WORKBENCH_PAGES_TESTS_PAGE_FIXTURE_H
#define WORKBENCH_PAGES_TESTS_PAGE_FIXTURE_H

#include <gtest/gtest.h>

#include <memory>

#include "platform/mfc/testing/mfc_testing.h"
#include "workbench/app/main_frame.h"
#include "workbench/app/mathloom_app.h"
#include "workbench/app/mathloom_view.h"
#include "workbench/resources/resource.h"

class PageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mfc::testing::EnsureApplication();
    app_ = std::make_unique<CMathloomApp>();
    ASSERT_TRUE(app_->InitInstance());
    frame_ = static_cast<CMainFrame*>(app_->m_pMainWnd);
    mfc::testing::ShowAndActivate(frame_);
    view_ = static_cast<CMathloomView*>(frame_->GetActiveView());
  }

  void TearDown() override {
    if (frame_) frame_->DestroyWindow();
    mfc::testing::Process();
    app_.reset();
  }

  // Runs the page command and answers the page it shows.
  CDialog* ShowPage(UINT command, int index) {
    frame_->SendMessage(WM_COMMAND, command);
    mfc::testing::Process();
    return view_->Page(index);
  }

  std::unique_ptr<CMathloomApp> app_;
  CMainFrame* frame_ = nullptr;
  CMathloomView* view_ = nullptr;
};

#endif  // WORKBENCH_PAGES_TESTS_PAGE_FIXTURE_H

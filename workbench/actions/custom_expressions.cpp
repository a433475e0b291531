// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/actions/custom_expressions.h"

#include <string>
#include <utility>

#include "workbench/engine/evaluation.h"
#include "workbench/files/read_file.h"
#include "workbench/math/parameter_text.h"

namespace actions::custom_expressions {
namespace {

// The system's description of an error, plain ASCII whatever the locale, so
// it reads the same inside a GBK message.
std::string Reason(int error) {
  return files::ErrorText(error);
}

}  // namespace

// The expression is checked before the name, so when both are empty the user is asked for the
// expression first. The lengths are in bytes.
ActionResult<> CheckNamedExpression(std::string_view name, std::string_view expression) {
  if (expression.empty()) return ActionResult<>::Refused("请输入表达式");
  if (name.empty()) return ActionResult<>::Refused("请输入表达式名称");
  if (!::custom_expressions::TextFits(expression))
    return ActionResult<>::Refused("表达式太长：表达式最多499个字节（一个汉字占两个字节）");
  if (!::custom_expressions::NameFits(name))
    return ActionResult<>::Refused("表达式名称太长：名称最多99个字节（一个汉字占两个字节）");
  return ActionResult<>::Shown("");
}

ActionResult<OpenedList> OpenExpressionFile(const std::string& path) {
  using Result = ActionResult<OpenedList>;
  ::custom_expressions::ReadResult read = ::custom_expressions::Read(path);
  // The read error is tested before the decoded status, so a file that could not be read is
  // reported as such and not as a damaged one.
  if (read.error) return Result::Refused("无法读取这个文件：" + Reason(read.error));
  ::custom_expressions::Decoded& decoded = read.decoded;
  switch (decoded.status) {
    case ::custom_expressions::DecodeStatus::kNotExpressionFile:
      return Result::Refused("您打开的不是表达式文件");
    case ::custom_expressions::DecodeStatus::kNoCount:
      return Result::Refused("表达式文件不完整，读不出其中表达式的个数");
    case ::custom_expressions::DecodeStatus::kShort: {
      // The message is built before the list is moved into the payload, because it still needs the
      // number of expressions read.
      std::string message = "表达式文件不完整：文件应有" + std::to_string(decoded.promised) +
                            "个表达式，只读出了" + std::to_string(decoded.expressions.size()) +
                            "个，缺少" + std::to_string(decoded.Missing()) + "个";
      // Refused and replacing at once: the caller must look at the payload's replaces flag as well
      // as at refused, or the records that were read are lost.
      return Result::Refused(std::move(message), {true, std::move(decoded.expressions)});
    }
    case ::custom_expressions::DecodeStatus::kOk:
      break;
  }
  return Result::Shown("", {true, std::move(decoded.expressions)});
}

ActionResult<> CheckListToSave(std::size_t count) {
  if (count == 0) return ActionResult<>::Refused("表达式列表中没有表达式可存储");
  // The message spells out 65535 itself while the surplus is computed from kMaxExpressions, so a
  // change of the limit must touch both.
  if (count > ::custom_expressions::kMaxExpressions)
    return ActionResult<>::Refused("表达式文件最多存储65535个表达式，请删去多出的" +
                                   std::to_string(count - ::custom_expressions::kMaxExpressions) +
                                   "个再保存");
  return ActionResult<>::Shown("");
}

ActionResult<> SaveExpressionFile(const std::string& path,
                                  std::span<const ::custom_expressions::Expression> expressions) {
  // Repeats the check made before the dialog, so a caller that skips it still cannot save an empty
  // or oversized list.
  ActionResult<> checked = CheckListToSave(expressions.size());
  if (checked.refused) return checked;
  ::custom_expressions::SaveResult saved = ::custom_expressions::Save(path, expressions);
  // Rows count from 0 in the result and from 1 in the messages, so row 0 is reported as 第1个.
  std::string row = std::to_string(saved.row + 1);
  switch (saved.status) {
    case ::custom_expressions::EncodeStatus::kNameTooLong:
      return ActionResult<>::Refused("第" + row + "个表达式的名称超过99个字节，请修改后再保存");
    case ::custom_expressions::EncodeStatus::kTextTooLong:
      return ActionResult<>::Refused("第" + row + "个表达式超过499个字节，请修改后再保存");
    case ::custom_expressions::EncodeStatus::kTooMany:  // counted above
    case ::custom_expressions::EncodeStatus::kOk:
      break;
  }
  // The promise that the old file is untouched is added only when the save reports kKept;
  // otherwise the message stops after the reason.
  if (saved.error)
    return ActionResult<>::Refused(
        "表达式文件保存失败：" + Reason(saved.error) + "。" +
        (saved.old_file == files::OldFile::kKept ? "磁盘上原有的文件没有被改动。" : ""));
  return ActionResult<>::Shown("");
}

ActionResult<> ComputeWithParameterText(std::optional<std::string_view> expression,
                                        std::string_view parameter_text) {
  // A missing optional means that no row is chosen, which differs from a chosen row with an empty
  // text.
  if (!expression) return ActionResult<>::Refused("请选择表达式");
  if (parameter_text.empty()) return ActionResult<>::Refused("请输入参数表");
  ParameterValues parameters;
  if (!SplitParameterText(parameter_text, parameters))
    return ActionResult<>::Refused("参数个数不能超过49个");
  // EvaluateWithParameters receives only the values and uses the engine's current expression, so
  // that is set first, and only after the checks have passed.
  engine::SetCurrentExpression(*expression);
  return ActionResult<>::Shown(
      engine::FormatExprResult(engine::EvaluateWithParameters(parameters.values)));
}

}  // namespace actions::custom_expressions

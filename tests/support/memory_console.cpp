#include "support/memory_console.h"

#include <algorithm>
#include <stdexcept>

namespace radikon {

void MemoryConsole::TypeLine(std::string_view line) {
  for (char c : line) input_.push_back(static_cast<unsigned char>(c));
  input_.push_back(kEnter);
}

void MemoryConsole::PressKey(int key) {
  input_.push_back(key);
}

void MemoryConsole::AnswerListBox(std::optional<int> row) {
  AnswerListBox(row, {});
}

void MemoryConsole::AnswerListBox(std::optional<int> row, std::vector<std::string> then_typed) {
  list_box_answers_.push_back({row, std::move(then_typed), 0});
}

void MemoryConsole::AnswerListBoxWithKey(int row, int key) {
  list_box_answers_.push_back({row, {}, key});
}

void MemoryConsole::ShowPicture(const std::vector<std::string>& lines) {
  pictures_.push_back(lines);
  WaitForKey();
}

void MemoryConsole::PushEvent(const ConsoleEvent& event) {
  events_.push_back(event);
}

bool MemoryConsole::QuitAtScriptEnd() {
  if (!quit_when_script_ends_) return false;
  if (!quit_status_) quit_status_ = *quit_when_script_ends_;
  return true;
}

ConsoleEvent MemoryConsole::ReadEvent() {
  ConsoleEvent event;
  if (quit_status_) {
    event.kind = ConsoleEvent::Kind::kQuit;
    event.exit_status = *quit_status_;
    return event;
  }
  if (!events_.empty()) {
    event = events_.front();
    events_.pop_front();
    if (event.kind == ConsoleEvent::Kind::kQuit) quit_status_ = event.exit_status;
    return event;
  }
  if (!input_.empty()) {
    event.kind = ConsoleEvent::Kind::kKey;
    event.key = input_.front();
    input_.pop_front();
  }
  return event;
}

void MemoryConsole::DiscardInput() {
  input_.clear();
  // Giving up is no input that is waiting: at a terminal it happens inside a wait.
  std::erase_if(events_, [](const ConsoleEvent& e) { return e.kind != ConsoleEvent::Kind::kQuit; });
}

std::optional<int> MemoryConsole::ListBox(const ListBoxRequest& request) {
  ListBoxRequest plain = request;
  plain.action_keys.clear();
  return ChooseInListBox(plain).row;
}

ListBoxAnswer MemoryConsole::ChooseInListBox(const ListBoxRequest& request) {
  // A program that is ending shows no more boxes.
  if (quit_status_) return {};
  list_boxes_.push_back(request);
  if (on_list_box_) on_list_box_(request);
  // No scripted answer left: cancel, so that a test cannot hang here.
  if (list_box_answers_.empty()) {
    QuitAtScriptEnd();
    return {};
  }
  ListBoxScript answer = std::move(list_box_answers_.front());
  list_box_answers_.pop_front();
  // Whatever the user typed before the box closed is gone; the new typing comes after.
  input_.clear();
  for (const auto& line : answer.then_typed) TypeLine(line);
  // A key the box does not take is no answer the user could give.
  if (answer.key != 0 && std::find(request.action_keys.begin(), request.action_keys.end(),
                                   answer.key) == request.action_keys.end()) {
    throw std::logic_error("scripted list box key that the box does not take");
  }
  return {answer.row, answer.key};
}

std::string MemoryConsole::ReadLine() {
  if (quit_status_) return {};
  std::string line;
  while (!input_.empty()) {
    const int key = input_.front();
    input_.pop_front();
    if (ApplyLineKey(screen_, &line, key)) return line;
  }
  if (QuitAtScriptEnd()) return {};
  // The script ran out: treat it as Enter, so that a test cannot hang here.
  ApplyLineKey(screen_, &line, kEnter);
  return line;
}

std::optional<std::string> MemoryConsole::ReadAnswer() {
  if (quit_status_) return std::nullopt;
  std::string line;
  while (!input_.empty()) {
    const int key = input_.front();
    input_.pop_front();
    if (key == kEscape) return std::nullopt;
    if (ApplyLineKey(screen_, &line, key)) return line;
  }
  // The script ran out: the user leaves the question (questions that ask again until they get
  // a usable answer would otherwise never end), or gives up on the program.
  QuitAtScriptEnd();
  return std::nullopt;
}

void MemoryConsole::WaitForKey() {
  ++key_waits_;
  if (quit_status_) return;
  if (!input_.empty()) {
    input_.pop_front();
  } else {
    QuitAtScriptEnd();
  }
}

std::vector<std::string> MemoryConsole::NonEmptyRows() const {
  std::vector<std::string> rows;
  for (int r = 1; r <= kConsoleRows; ++r) {
    std::string text = RowText(r);
    if (!text.empty()) rows.push_back(std::move(text));
  }
  return rows;
}

}  // namespace radikon

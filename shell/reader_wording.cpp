// SPDX-License-Identifier: MIT
#include "shell/reader_wording.h"

#include <cstddef>
#include <span>

#include "shell/control_names.h"
#include "shell/spoken_equation.h"

namespace drill {

std::string nameWithNote(std::string_view name, std::string_view note) {
    std::string named(name);
    if (!note.empty()) {
        if (!named.empty()) {
            named += kNoteSeparator;
        }
        named += note;
    }
    return named;
}

std::string_view noteInName(std::string_view name) {
    const std::size_t separator = name.find(kNoteSeparator);
    return separator == std::string_view::npos ? std::string_view()
                                               : name.substr(separator + kNoteSeparator.size());
}

std::string noteThenDescription(std::string_view note, std::string_view description) {
    std::string told(note);
    if (!note.empty() && !description.empty()) {
        told += ' ';
    }
    told += description;
    return told;
}

ReaderWording::ReaderWording(DrillView& view, const DrillProblem& drill)
    : view_(view), drill_(drill) {}

void ReaderWording::load() {
    noted_.clear();
    hidden_.clear();
    equationOwed_ = false;
}

void ReaderWording::problemShown() {
    tellEquation();
}

void ReaderWording::wrongAnswer() {
    const std::string words = equationWords();
    noteFirstField(kWrongVerdict, words, words);
    equationOwed_ = true;
}

void ReaderWording::rightAnswer() {
    view_.setNameNote(frame::kNext, kRightVerdict);
}

void ReaderWording::answerFieldsLeft() {
    tellEquation();
}

void ReaderWording::nextLeft() {
    view_.setNameNote(frame::kNext, "");
}

void ReaderWording::typed(std::string_view field) {
    // The first field's name changes only while the focus is elsewhere, in the
    // field being typed into, so no reader says it.
    if (equationOwed_ && field != drill_.firstAnswerField() && field != hidden_) {
        tellEquation();
    }
}

void ReaderWording::answerWayChanged() {
    // The focus has gone to a field of the new way, so the one it left, now
    // hidden, gives its note up without a reader saying so, and the one it
    // came to is left as it was when the focus came. The first field of the
    // new way takes the equation once the pupil types in another field, so
    // that a pupil who goes back to it reads the equation there again.
    if (!noted_.empty() && noted_ != drill_.firstAnswerField()) {
        describeOnly(noted_, equationWords());
        hidden_ = noted_;
        noted_.clear();
        equationOwed_ = true;
    }
}

void ReaderWording::tellEquation() {
    const std::string words = equationWords();
    noteFirstField(words, "", words);
    hidden_.clear();
    equationOwed_ = false;
}

void ReaderWording::noteFirstField(std::string_view note, std::string_view description,
                                   std::string_view words) {
    noted_ = drill_.firstAnswerField();
    for (const std::string_view field : drill_.answerFields()) {
        if (field != noted_) {
            describeOnly(field, words);
        } else {
            view_.setNameNote(field, note);
            view_.setDescription(field, description);
        }
    }
}

void ReaderWording::describeOnly(std::string_view field, std::string_view words) {
    view_.setNameNote(field, "");
    view_.setDescription(field, words);
}

std::string ReaderWording::equationWords() const {
    const std::span<const std::string_view> labels = drill_.equationLabels();
    return labels.empty() ? std::string() : spokenEquation(view_, labels);
}

}  // namespace drill

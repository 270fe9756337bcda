/*
 * Keeps a log of calls and a list of answer rules; the queries copy from the log, so their results
 * outlive ClearCalls.
 */
#include "host/ScriptedHost.h"

namespace host {

std::vector<ScriptedHost::CallRecord> ScriptedHost::CallsOf(const std::string& method) const {
    std::vector<CallRecord> out;
    for (const auto& c : calls_)
        if (c.method == method) out.push_back(c);
    return out;
}

size_t ScriptedHost::CountCalls(const std::string& method) const {
    size_t n = 0;
    for (const auto& c : calls_) n += c.method == method ? 1 : 0;
    return n;
}

void ScriptedHost::AnswerEvery(const std::string& callMethod, std::string objectName, std::string methodName,
                               std::string text) {
    rules_.push_back({callMethod, std::move(objectName), std::move(methodName), std::move(text)});
}

void ScriptedHost::OnCall(const std::string& method, const Args& args) {
    // The record comes before the rules, so a call without a matching rule still counts, while one
    // that matches two rules sends two messages.
    calls_.push_back({method, args});
    for (const auto& r : rules_)
        if (r.callMethod == method) SendMessage(r.objectName, r.methodName, r.text);
}

}  // namespace host

#pragma once
// The host for tests: records every call and answers only what the test tells it to, either once (Answer) or
// to every later call of a method (AnswerEvery). Answers arrive at the start of the next frame.
#include <string>
#include <vector>

#include "host/Host.h"

namespace host {

class ScriptedHost : public Host {
  public:
    struct CallRecord {
        std::string method;
        Args args;
    };

    const std::vector<CallRecord>& calls() const { return calls_; }
    // Calls of `method`, in order.
    std::vector<CallRecord> CallsOf(const std::string& method) const;
    size_t CountCalls(const std::string& method) const;
    void ClearCalls() { calls_.clear(); }

    void Answer(const std::string& objectName, const std::string& methodName, const std::string& text = {}) {
        SendMessage(objectName, methodName, text);
    }
    // From now on, every call of `callMethod` is answered with this message (rules add up, in order).
    void AnswerEvery(const std::string& callMethod, std::string objectName, std::string methodName,
                     std::string text = {});
    void ClearRules() { rules_.clear(); }

  protected:
    void OnCall(const std::string& method, const Args& args) override;

  private:
    struct Rule {
        std::string callMethod, objectName, methodName, text;
    };
    std::vector<CallRecord> calls_;
    std::vector<Rule> rules_;
};

}  // namespace host

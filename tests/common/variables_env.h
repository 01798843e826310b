#pragma once
// An env that answers some environment variables itself (a value, or nullopt for unset) and
// passes every other call on: a test's own HOME and XDG folders, without touching the
// process's environment. It stands in place of the real env for its scope.
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "common/env.h"

class VariablesEnv : public EnvWrapper {
 public:
  explicit VariablesEnv(std::map<std::string, std::optional<std::string>> values)
      : values_(std::move(values)) {
    SetCurrentEnv(this);
  }
  ~VariablesEnv() override { SetCurrentEnv(nullptr); }
  VariablesEnv(const VariablesEnv&) = delete;
  VariablesEnv& operator=(const VariablesEnv&) = delete;

  std::optional<std::string> Variable(const std::string& name) override {
    const auto found = values_.find(name);
    return found != values_.end() ? found->second : EnvWrapper::Variable(name);
  }

 private:
  std::map<std::string, std::optional<std::string>> values_;
};

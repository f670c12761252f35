#pragma once

#include <string>

namespace dunkora {

/// A library that is loaded when it is first needed rather than with the program, for one that brings many others in
/// its train and is needed late or only sometimes. It stays loaded until the program ends.
class SharedLibrary {
public:
    /// `name` is the library's file name, as the dynamic loader looks for it. A library that cannot be loaded leaves
    /// this empty, with the reason in `Problem`.
    explicit SharedLibrary(const char* name);

    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    /// Whether the library and every function asked of it so far were found.
    bool IsLoaded() const { return problem_.empty(); }
    const std::string& Problem() const { return problem_; }

    /// Points `function` at the library's function of that name, or leaves it null and notes the problem.
    template <class Function>
    void Find(const char* name, Function*& function) {
        function = reinterpret_cast<Function*>(Address(name));
    }

private:
    void* Address(const char* name);

    std::string name_;
    void* handle_ = nullptr;
    std::string problem_;
};

}  // namespace dunkora

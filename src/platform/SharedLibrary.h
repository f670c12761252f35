#pragma once

#include <string>
#include <type_traits>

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

    /// The address of a function, which becomes a pointer of whatever function type it is given to.
    class Symbol {
    public:
        explicit Symbol(void* address) : address_(address) {}
        template <class Function>
        requires std::is_function_v<Function>
        operator Function*() const {  // NOLINT(google-explicit-constructor): it stands for the function itself
            return reinterpret_cast<Function*>(address_);
        }

    private:
        void* address_;
    };

    /// The library's function of that name, or null with the problem noted.
    Symbol Find(const char* name) { return Symbol(Address(name)); }

private:
    void* Address(const char* name);

    std::string name_;
    void* handle_ = nullptr;
    std::string problem_;
};

}  // namespace dunkora

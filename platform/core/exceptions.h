// The exception hierarchy of the class library. Every error the library
// raises is an Exception with a readable Message.
#pragma once

#include <exception>
#include <string>

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const noexcept { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// Declares an exception class that only adds a name to its base.
#define ORVO_DECLARE_EXCEPTION(Name, Base) \
  class Name : public Base {               \
   public:                                 \
    using Base::Base;                      \
  };

ORVO_DECLARE_EXCEPTION(EConvertError, Exception)
ORVO_DECLARE_EXCEPTION(EListError, Exception)
ORVO_DECLARE_EXCEPTION(EStringListError, EListError)
ORVO_DECLARE_EXCEPTION(EComponentError, Exception)
ORVO_DECLARE_EXCEPTION(EPropertyError, Exception)
ORVO_DECLARE_EXCEPTION(EPropReadOnly, EPropertyError)
ORVO_DECLARE_EXCEPTION(EIniFileException, Exception)
ORVO_DECLARE_EXCEPTION(EFilerError, Exception)
ORVO_DECLARE_EXCEPTION(EReadError, EFilerError)
ORVO_DECLARE_EXCEPTION(EClassNotFound, EFilerError)

class EInvalidCast : public Exception {
 public:
  EInvalidCast() : Exception("Invalid class typecast") {}
  using Exception::Exception;
};

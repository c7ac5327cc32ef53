// The store rating prompt and the store's rating page of the app.
#pragma once

#include <string>

namespace vr::services {

class RatingService {
 public:
  virtual ~RatingService() = default;

  virtual bool isSupported() const = 0;
  // Sets the service up with the app's id (may be empty: the service finds it), the
  // prompt's title and message.
  virtual void setup(const std::string& appId, const std::string& title, const std::string& message) = 0;
  virtual void setAutoPrompt(bool on) = 0;
  // Whether the installed version was rated already.
  virtual bool ratedThisVersion() const = 0;
  // Shows the prompt now (the service may still decide not to).
  virtual void showPrompt(const std::string& title, const std::string& message) = 0;
  virtual void openRatingPage() = 0;
};

}  // namespace vr::services

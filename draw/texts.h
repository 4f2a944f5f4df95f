#ifndef NUMORA_DRAW_TEXTS_H_
#define NUMORA_DRAW_TEXTS_H_

#include "draw/output_buffer.h"

namespace numora {

// The help text and the notice, each written at most once per run.
class TextRequests {
 public:
  explicit TextRequests(OutputBuffer& out) : out_(out) {}

  // Write the text unless this run has written it already.
  void requestHelp();
  void requestNotice();

  bool helpWritten() const { return !helpPending_; }

 private:
  OutputBuffer& out_;
  bool helpPending_ = true;
  bool noticePending_ = true;
};

void writeHelp(OutputBuffer& out);
void writeNotice(OutputBuffer& out);

}  // namespace numora

#endif  // NUMORA_DRAW_TEXTS_H_

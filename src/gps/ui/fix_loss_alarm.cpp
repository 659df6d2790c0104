/*
 * Plays the alarm without blocking: it builds 16-bit mono samples at 22050 Hz, wraps them in an
 * in-memory buffer and starts an audio sink on it, then returns at once. It does nothing when
 * there is no default output or that output rejects the format.
 */
#include "gps/ui/fix_loss_alarm.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

#include "gps/fix_loss_alarm_tones.h"

namespace kestro {

void PlayFixLossAlarm() {
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return;
  QAudioFormat format;
  format.setSampleRate(22050);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  if (!device.isFormatSupported(format)) return;

  const std::vector<std::int16_t> samples = FixLossAlarmSamples(format.sampleRate());
  auto* buffer = new QBuffer;
  buffer->setData(QByteArray(reinterpret_cast<const char*>(samples.data()),
                             static_cast<qsizetype>(samples.size() * sizeof(std::int16_t))));
  buffer->open(QIODevice::ReadOnly);
  auto* sink = new QAudioSink(device, format);
  // The sink and buffer live on the heap and are deleted once playback goes idle or stops, because
  // the function returns long before the tones end.
  QObject::connect(sink, &QAudioSink::stateChanged, sink, [sink, buffer](QAudio::State state) {
    if (state == QAudio::IdleState || state == QAudio::StoppedState) {
      sink->deleteLater();
      buffer->deleteLater();
    }
  });
  sink->start(buffer);
}

}  // namespace kestro

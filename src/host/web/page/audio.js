class Channel {
  playing = true;
  #source;
  #gain;

  constructor(context, buffer, volume, times) {
    this.#gain = new GainNode(context, { gain: volume });
    this.#source = new AudioBufferSourceNode(context, { buffer, loop: times !== 1 });
    this.#source.onended = () => (this.playing = false);
    this.#source.connect(this.#gain).connect(context.destination);
    this.#source.start();
    if (times > 1) this.#source.stop(context.currentTime + times * buffer.duration);
  }

  setVolume(volume) {
    this.#gain.gain.value = volume;
  }

  stop() {
    this.#source.stop();
    this.#gain.disconnect();
  }
}

/** Web Audio. A browser keeps it silent until the player has touched the page. */
export function makeAudio(files) {
  const context = new AudioContext();
  for (const gesture of ["pointerup", "touchend", "keydown"]) {
    addEventListener(gesture, () => context.state === "running" || context.resume(), { capture: true });
  }

  return {
    async load(url) {
      const buffer = await context.decodeAudioData((await files.load(url)).buffer);
      // Music may wait for the first touch; effects that waited would all sound at once.
      const mayStart = (times) => times === 0 || context.state === "running";
      return { play: (volume, times) => (mayStart(times) ? new Channel(context, buffer, volume, times) : null) };
    },
    close: () => context.close(),
  };
}

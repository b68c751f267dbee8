# The Debian 12 packages that the project needs. Sourced by ./play, ./check and the tools.

GAME_PACKAGES=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-mixer-dev libfreetype-dev libharfbuzz-dev libpng-dev libcurl4-openssl-dev
    libre2-dev libpugixml-dev nlohmann-json3-dev libutfcpp-dev libcli11-dev libglm-dev
    librsvg2-bin fonts-noto-color-emoji fonts-roboto-unhinted xfonts-base
    abcmidi fluidsynth fluidr3mono-gm-soundfont sox libsox-fmt-mp3 lame
    libgl1 libegl1 libgl1-mesa-dri
)

CHECK_PACKAGES=(
    libgtest-dev libgmock-dev libbenchmark-dev clang-format
    xvfb xauth xdotool libx11-dev desktop-file-utils
    hunspell hunspell-ru
)

# The second compiler, for `./check clang` and tools/fuzz/run: with libFuzzer and the sanitizers' runtimes, and the
# symbolizer that gives a failing input's stack its lines.
CLANG_PACKAGES=(clang libclang-rt-dev llvm)

# Installs those of the named packages that are missing.
install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    # One unreachable source fails the update, though the others may well have what is needed.
    "${as_root[@]}" apt-get update -qq >&2 || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >&2 </dev/null
}

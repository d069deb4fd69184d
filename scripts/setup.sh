# Shared by ./play, ./check and .ci/run, which set `root` to the top of the repository and source this.

# Installs those of the named Debian packages that are missing.
install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian; make sure that you have the equivalents of packages.txt." >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_packages() {
    local packages
    mapfile -t packages < <(grep -v '^\(#\|$\)' "$root/packages.txt")
    install_missing "${packages[@]}"
}

# build FOLDER TARGET [CMAKE OPTION...]
build() {
    local folder=$root/$1 target=$2
    shift 2
    [[ -f $folder/build.ninja ]] || cmake -S "$root" -B "$folder" -G Ninja "$@"
    cmake --build "$folder" --target "$target"
}

# run_tests FOLDER [CTEST OPTION...]
run_tests() {
    local folder=$root/$1
    shift
    ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
}

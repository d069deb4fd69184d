set(LIBRARIES PkgConfig::YAML)
